/*
 * Covers the handling of file names and folders: cleaning and checking names, adding extensions,
 * recognising protected folders and building the program, user and data paths. The pure text
 * functions are tested on their own. The folder tests need the fixture, as they depend on the
 * settings file, the program folder and environment variables. Folder functions return paths with
 * a trailing slash, so names can be appended directly.
 */
#include "core/file_names.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/folders.h"
#include "test_support.h"

namespace {

TEST(FileNames, CleanNames) {
    // Unwanted characters are dropped, including the dot and the backslash, but a slash turns into
    // a hyphen. That is why "/" below cleans to "-" and does not fall back to the default, while "
    // . " becomes empty and does.
    EXPECT_EQ(CleanFileName(" c:s\"v,;?*&.+\\x/y "), "csvx-y");
    EXPECT_EQ(CleanNameOrDefault(".csv", "txt"), "csv");
    EXPECT_EQ(CleanNameOrDefault(" . ", "txt"), "txt");
    EXPECT_EQ(CleanNameOrDefault("", "txt"), "txt");
    EXPECT_EQ(CleanNameOrDefault("/", "txt"), "-");
}

TEST(FileNames, ExtensionsIgnoreCaseAndFolders) {
    struct Case {
        const char* path;
        const char* ext;
    };
    // A dot counts only after the last separator, slash or backslash, so "/home/u/a.b/box" has no
    // extension. A leading dot counts as well: ".bashrc" gives "bashrc".
    const Case cases[] = {
        {"box.KVLCFG", "kvlcfg"}, {"/home/u/a.b/Box.Txt", "txt"}, {"/home/u/a.b/box", ""},
        {"C:\\Daten.x\\box", ""}, {"C:\\Daten\\box.TXT", "txt"},  {"box.", ""},
        {".bashrc", "bashrc"},    {"a.tar.GZ", "gz"},             {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FileExtensionLower(c.path), c.ext) << c.path;

    EXPECT_EQ(EnsureExtension("/tmp/box", "kvlcfg"), "/tmp/box.kvlcfg");
    // A different extension is kept and the wanted one added after it. A match in any case leaves
    // the path as it was.
    EXPECT_EQ(EnsureExtension("/tmp/box.txt", "kvlcfg"), "/tmp/box.txt.kvlcfg");
    EXPECT_EQ(EnsureExtension("/tmp/box.KVLCFG", "kvlcfg"), "/tmp/box.KVLCFG");
    EXPECT_EQ(EnsureExtension("/tmp/box.kvlcfg", "KVLCFG"), "/tmp/box.kvlcfg");
}

TEST(FileNames, ValidNames) {
    struct Case {
        const char* name;
        bool valid;
    };
    // A colon is accepted only as the first or second character, which lets "c:\x.kvlcfg" through
    // and stops "ab:c". The whole path is checked, not just the last part, and a path ending in a
    // separator has no name.
    const Case cases[] = {
        {"", false},           {"box.kvlcfg", true},       {"/home/u/Größe 1.kvlcfg", true},
        {"c:\\x.kvlcfg", true}, {":x", true},               {"ab:c", false},
        {"/home/a:b/x", false}, {"a?b", false},             {"a*b", false},
        {"a&b", false},         {"a\"b", false},            {"/home/u/", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidFileName(c.name), c.valid) << c.name;
}

class ProtectedFolders : public coretest::CoreTest {};

TEST_F(ProtectedFolders, SystemFoldersTheRootAndTheProgramFolder) {
    struct Case {
        std::string path;
        bool isProtected;
    };
    // Folders match by whole path components: "/usrx" is not under "/usr", nor "programs" under
    // "program". A file directly in the root is protected as well.
    const Case cases[] = {
        {"/usr/share/box.kvlcfg", true},  {"/etc/box.kvlcfg", true},     {"/box.kvlcfg", true},
        {"/opt/korvalde/box.txt", true},  {"/usr/../etc/x", true},       {"/usrx/box.kvlcfg", false},
        {"/home/u/box.kvlcfg", false},    {path("box.kvlcfg"), false},   {path("program/box.kvlcfg"), true},
        {path("program/TSP/x.kvl"), true}, {path("programs/x"), false},  {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isProtectedFolder(c.path), c.isProtected) << c.path;
}

TEST_F(ProtectedFolders, TheWarningReadsLanguageAndSuppressionAndNeverStopsTheSave) {
    settings("[Info]\r\nSprache=english\r\n");
    WarnIfProtectedFolder("/usr/box.kvlcfg");
    // This path is not protected, so the check below finds one message, not two.
    WarnIfProtectedFolder(path("box.kvlcfg"));
    EXPECT_EQ(AppSettings.Language, "english");
    EXPECT_EQ(services_.takeMessageTexts(),
              std::vector<std::string>{"Folder seems to be a OS protected folder, saving could lead to problems"});

    settings("[Options]\r\nSuppressFolderWarning=0\r\n");
    WarnIfProtectedFolder("/etc/x.txt");
    // The new settings have no Sprache key, so the language falls back to deutsch even though it
    // was english before.
    EXPECT_EQ(AppSettings.Language, "deutsch");
    EXPECT_EQ(services_.takeMessageTexts(),
              std::vector<std::string>{"Möglicher geschützter BS-Ordner, speichern kann zu Problemen führen"});

    settings("[Options]\r\nSuppressFolderWarning=1\r\n");
    WarnIfProtectedFolder("/etc/x.txt");
    EXPECT_TRUE(services_.takeMessageTexts().empty());
}

TEST_F(ProtectedFolders, FolderHelpers) {
    EXPECT_EQ(ProgramFolder(), path("program") + "/");
    EXPECT_EQ(programPath("kvlhlp\\korvaldehelp.html"), path("program") + "/kvlhlp/korvaldehelp.html");
    // An empty folder does not stay empty: a default is used, again ending in a slash.
    SetProgramFolder("");
    EXPECT_FALSE(ProgramFolder().empty());
    EXPECT_EQ(ProgramFolder().back(), '/');

    ::setenv("XDG_CONFIG_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(UserConfigFolder(), "/tmp/xdg/korvalde/");
    // The data folder follows the user configuration folder until AppSettings.DataFolder is set.
    EXPECT_EQ(DataFolder(), "/tmp/xdg/korvalde/");
    AppSettings.DataFolder = "/srv/data";
    EXPECT_EQ(DataFolder(), "/srv/data/");
    ::unsetenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::string savedHome = home ? home : "";
    ::setenv("HOME", "/home/tester", 1);
    EXPECT_EQ(UserConfigFolder(), "/home/tester/.config/korvalde/");
    ::setenv("HOME", savedHome.c_str(), 1);
    EXPECT_EQ(TempFolder().back(), '/');
}

}  // namespace
