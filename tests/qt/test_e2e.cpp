// Scripts through the headless driver, as a user would play them.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Session {
    QStringList lines;
    int exitCode = -1;
};

Session drive(const QString& script) {
    QTemporaryDir programDir, configDir;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", configDir.path());
    process.setProcessEnvironment(env);
    process.start(KORVALDE_DRIVE, {"--program-dir", programDir.path()});
    process.write(script.toUtf8());
    process.closeWriteChannel();
    Session s;
    if (!process.waitForFinished(60000)) {
        process.kill();
        return s;
    }
    s.exitCode = process.exitCode();
    s.lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    return s;
}

TEST(Driver, StartsTheProgramRendersItsMainWindowAndReportsWhatItCannotDo) {
    QTemporaryDir out;
    const QString png = QDir(out.path()).filePath("main.png");
    const Session s = drive("# a comment, then a blank line\n"
                            "\n"
                            "start\n"
                            "get Form1 caption\n"
                            "png Form1 " + png + "\n"
                            "frobnicate Form1\n"
                            "get Form1.NoSuchControl text\n"
                            "quit\n"
                            "get Form1 caption\n");
    ASSERT_EQ(s.exitCode, 0);
    ASSERT_EQ(s.lines.size(), 3) << s.lines.join('\n').toStdString();
    EXPECT_FALSE(s.lines[0].isEmpty());
    EXPECT_FALSE(s.lines[0].startsWith("error:"));
    EXPECT_TRUE(s.lines[1].startsWith("error: unknown command")) << s.lines[1].toStdString();
    EXPECT_TRUE(s.lines[2].startsWith("error: no control")) << s.lines[2].toStdString();
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 100);
}

TEST(Driver, RefusesCommandsBeforeTheStartAndGoesOn) {
    const Session s = drive("show Form1\nstart\nget Form1 visible\n");
    ASSERT_EQ(s.exitCode, 0);
    ASSERT_EQ(s.lines.size(), 2) << s.lines.join('\n').toStdString();
    EXPECT_TRUE(s.lines[0].startsWith("error: the program is not started"));
    EXPECT_EQ(s.lines[1], "1");
}

}  // namespace
