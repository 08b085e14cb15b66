/*
 * Checks which strings count as web links, and which address or local file gets opened for a
 * driver link or a help topic. The link check is tested as a plain function, while the other tests
 * run on the CoreTest fixture, whose scripted services record opened addresses and message boxes
 * and hand out queued answers. The expected result depends on the language in AppSettings, the
 * settings text written by the test and the files placed in the temporary program folder. Opened
 * addresses and messages() pile up during a test, whereas takeMessageTexts() also empties the
 * message list.
 */
#include "core/links_help.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "test_support.h"

namespace {

TEST(Links, OnlyWebAddressesWithAHostAreLinks) {
    struct Case {
        const char* link;
        bool web;
    };
    const Case cases[] = {
        {"https://example.com", true},
        {"http://example.com/datasheets/W%20200.pdf?x=1#p2", true},
        {"HTTPS://Example.COM:8443/a", true},
        {"http://[2001:db8::1]/a", true},
        {"http://192.168.0.1/", true},
        {"http://www.example.com/Größe.pdf", true},
        {"", false},
        {"http://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/a", false},
        {"www.example.com", false},
        {"/usr/bin/xterm", false},
        {"http://exa mple.com", false},
        {"http://example.com/a b", false},
        {"http://example.com/\"; rm -rf ~", false},
        {"http://example.com/a|b", false},
        {"http://user:pw@example.com/", false},
        {"http://-x.example.com", false},
        {"http://example.com:80x/", false},
        {"http://example.com\n/", false},
        {"http://exam_ple.com/", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isWebLink(c.link), c.web) << c.link;
}

class LinksHelp : public coretest::CoreTest {
protected:
    // The base SetUp must run first: it resets the shared records, which puts the language back to
    // "deutsch" and would undo a choice made earlier.
    void SetUp() override {
        CoreTest::SetUp();
        AppSettings.Language = "english";
    }
};

TEST_F(LinksHelp, TheDriverButtonOpensTheDataSheetElseTheMakersPage) {
    TDriverParams d;
    // With both links empty the call returns false quietly; the empty message list checked at the
    // end covers this case too.
    EXPECT_FALSE(openDriverLink(d));
    d.manulink = "http://maker.example/w8";
    EXPECT_EQ(driverLink(d), "http://maker.example/w8");
    EXPECT_TRUE(openDriverLink(d));
    // The maker's page stays set, so the second opened address shows that the data sheet wins when
    // both are present.
    d.datalink = "https://maker.example/w8.pdf";
    EXPECT_TRUE(openDriverLink(d));
    EXPECT_EQ(services_.openedUrls(), (std::vector<std::string>{"http://maker.example/w8", "https://maker.example/w8.pdf"}));
    EXPECT_TRUE(services_.takeMessageTexts().empty());
}

TEST_F(LinksHelp, LinksThatAreNoWebAddressesAreRefusedWithAMessage) {
    TDriverParams d;
    for (const char* link : {"file:///etc/passwd", "C:\\Windows\\system32\\cmd.exe", "/usr/bin/xterm -e sh",
                             "javascript:alert(1)"}) {
        d.datalink = link;
        EXPECT_FALSE(openDriverLink(d)) << link;
    }
    EXPECT_TRUE(services_.openedUrls().empty());
    // Taking the texts empties the list, so index 0 below is the German message and not the first
    // English one.
    const auto messages = services_.takeMessageTexts();
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0], "This link is not opened: only web addresses (http:// or https://) are opened.\nfile:///etc/passwd");
    AppSettings.Language = "deutsch";
    openDriverLink(d);
    // rfind with start position 0 returns 0 just when the text begins with the given words, so the
    // rest of the message is left open.
    EXPECT_EQ(services_.takeMessageTexts()[0].rfind("Dieser Link wird nicht geöffnet", 0), 0u);
}

TEST_F(LinksHelp, OnlineHelpOpensThePageWithItsAnchorOnTheConfiguredServer) {
    // In order: the English anchor, the German anchor, the PDF name and the help context of the
    // PDF question. The German anchor has no "#" here, yet the opened address has one, so a
    // missing mark is added and an existing one is not doubled.
    const HelpTopic closedBox{"#Contained_loudspeaker_box", "Geschlossene_Lautsprecher", "carsubsimulation.pdf", 3};
    settings("[Options]\r\nOnlineHelpHost=help.example.org/\r\n");
    EXPECT_TRUE(openHelpPage(closedBox));
    EXPECT_EQ(services_.pendingAnswers(), 0) << "English never asks for the PDF";

    AppSettings.Language = "deutsch";
    // An answer must be queued before the call that asks. No leads to the German page; Yes leads
    // to the PDF, which the server keeps under "download" and not beside the pages.
    services_.queueAnswer(platform::MsgResult::No);
    EXPECT_TRUE(openHelpPage(closedBox));
    services_.queueAnswer(platform::MsgResult::Yes);
    EXPECT_TRUE(openHelpPage(closedBox));
    EXPECT_EQ(services_.openedUrls(),
              (std::vector<std::string>{"https://help.example.org/kvlhlp/korvaldehelp.html#Contained_loudspeaker_box",
                                        "https://help.example.org/kvlhlp/derorovadodav.udiz#Geschlossene_Lautsprecher",
                                        "https://help.example.org/download/carsubsimulation.pdf"}));
    const auto questions = services_.messages();
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].request.text, "Online-PDF-Beschreibung anstatt Hilfe öffnen?");
    EXPECT_EQ(questions[0].request.helpContext, 3);

    // A host that brings its own scheme keeps it, along with the port. The topic has no PDF name,
    // so the German call opens the page although no answer was queued.
    settings("[Options]\r\nOnlineHelpHost=http://localhost:8080\r\n");
    EXPECT_TRUE(openHelpPage({"Unit_converter", "Umrechner", "", 0}));
    EXPECT_EQ(services_.openedUrls().back(), "http://localhost:8080/kvlhlp/derorovadodav.udiz#Umrechner");
}

TEST_F(LinksHelp, WithoutAHelpServerTheLocalPagesStandInWithoutAPdfQuestion) {
    const HelpTopic closedBox{"#Contained_loudspeaker_box", "Geschlossene_Lautsprecher", "carsubsimulation.pdf", 3};
    AppSettings.Language = "deutsch";
    // None of these three hosts can serve as a web server, so the lookup moves on to the program
    // folder, which holds no help yet, and the call fails with a warning.
    for (const char* host : {"", "not a host", "file:///x"}) {
        settings(std::string("[Options]\r\nOnlineHelpHost=") + host + "\r\n");
        EXPECT_FALSE(openHelpPage(closedBox)) << host;
    }
    EXPECT_TRUE(services_.openedUrls().empty());
    const auto messages = services_.messages();
    ASSERT_EQ(messages.size(), 3u) << "one message each, no PDF question";
    EXPECT_EQ(messages[0].request.text,
              "Die Hilfeseiten sind nicht installiert. Ein Hilfe-Server kann in den Optionen eingestellt werden, "
              "Seite \"Dateien\", \"Adresse der Online-Hilfe\".");
    EXPECT_EQ(messages[0].request.kind, platform::MsgKind::Warning);

    std::filesystem::create_directories(dir_ / "program" / "kvlhlp");
    // The German page alone is installed. The call succeeds without a question because the PDF is
    // absent, and the opened path carries no anchor even though the topic has one.
    coretest::writeAll(dir_ / "program" / "kvlhlp" / "derorovadodav.udiz", "<html/>");
    settings("[Options]\r\nOnlineHelpHost=\r\n");
    EXPECT_TRUE(openHelpPage(closedBox));
    EXPECT_EQ(services_.openedUrls(), std::vector<std::string>{path("program") + "/kvlhlp/derorovadodav.udiz"});
    EXPECT_EQ(services_.messages().size(), 3u) << "no question when the PDF is not installed";
}

TEST_F(LinksHelp, LocalHelpOpensThePageInTheProgramFolderWithoutAnchor) {
    // This switches to the local pages whatever host is set; the language is still English from
    // SetUp.
    AppSettings.UseOnlineHelp = False32;
    const HelpTopic cuboid{"#Standing_box", "#Standbox", "carsubsimulation.pdf", 10};
    EXPECT_FALSE(openHelpPage(cuboid)) << "no help installed";
    EXPECT_EQ(services_.takeMessageTexts(),
              std::vector<std::string>{"The help pages are not installed. A help server can be set in the options, page "
                                       "\"Files\", \"address of the online help\"."});

    std::filesystem::create_directories(dir_ / "program" / "kvlhlp");
    for (const char* page : {"korvaldehelp.html", "derorovadodav.udiz", "carsubsimulation.pdf"}) {
        // Dummy content is enough, even for the PDF, as the test looks just at which path is
        // opened.
        coretest::writeAll(dir_ / "program" / "kvlhlp" / page, "<html/>");
    }
    EXPECT_TRUE(openHelpPage(cuboid));
    AppSettings.Language = "deutsch";
    // The first German call takes the PDF and the second the page. Locally both lie in "kvlhlp",
    // unlike on the server.
    services_.queueAnswer(platform::MsgResult::Yes);
    EXPECT_TRUE(openHelpPage(cuboid));
    services_.queueAnswer(platform::MsgResult::No);
    EXPECT_TRUE(openHelpPage(cuboid));
    const std::string help = path("program") + "/kvlhlp/";
    EXPECT_EQ(services_.openedUrls(), (std::vector<std::string>{help + "korvaldehelp.html", help + "carsubsimulation.pdf",
                                                               help + "derorovadodav.udiz"}));
    EXPECT_EQ(services_.messages().back().request.text, "Offline-PDF-Beschreibung anstatt Hilfe öffnen?");
}

}  // namespace
