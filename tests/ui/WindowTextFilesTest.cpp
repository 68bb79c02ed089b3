// The window texts in German, French and Italian: every text the widgets' sources
// ask for has a translation, and each translation keeps the arguments of its
// English text and has a mnemonic exactly where the English one has one.

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::string placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    found.sort();
    return found.join(QLatin1Char(' ')).toStdString();
}

// The letters a text marks with "&": "&&" is a plain ampersand, "& " and an
// entity such as "&mdash;" in rich text mark nothing.
int mnemonics(QString text)
{
    static const QRegularExpression mark(QStringLiteral("&(?!\\s|[a-z]+;)"));
    text.remove(QStringLiteral("&&"));
    int count = 0;
    for (auto it = mark.globalMatch(text); it.hasNext(); it.next())
        ++count;
    return count;
}

} // namespace

TEST(WindowTextFilesTest, EveryWindowTextIsTranslatedWithItsArgumentsAndMnemonic)
{
    // The translation files as they would be after collecting the texts of the
    // sources afresh: a text added to a window without a translation shows up as
    // unfinished.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList files;
    for (const QString code : {"GER", "FRA", "ITA"}) {
        const QString name = QStringLiteral("TALVStatsUI_%1.ts").arg(code);
        files.append(dir.filePath(name));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TALV_SOURCE_DIR "/lang/ui/") + name, files.last()));
    }
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(TALV_LUPDATE_PATH),
                  QStringList{QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                              QStringLiteral("none"), QStringLiteral("-recursive"),
                              QStringLiteral(TALV_SOURCE_DIR "/src/ui"),
                              QStringLiteral(TALV_SOURCE_DIR "/src/core"), QStringLiteral("-ts")} +
                      files);
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();

    for (const QString& path : files) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QDomDocument document;
        ASSERT_TRUE(document.setContent(&file)) << path.toStdString();
        const QDomNodeList messages = document.elementsByTagName(QStringLiteral("message"));
        EXPECT_GT(messages.size(), 300) << path.toStdString();
        for (int i = 0; i < messages.size(); ++i) {
            const QDomElement message = messages.at(i).toElement();
            const QString context =
                message.parentNode().firstChildElement(QStringLiteral("name")).text();
            const QString source = message.firstChildElement(QStringLiteral("source")).text();
            const QDomElement translation =
                message.firstChildElement(QStringLiteral("translation"));
            const std::string where = QFileInfo(path).fileName().toStdString() + ", " +
                                      context.toStdString() + ": " + source.toStdString();
            EXPECT_FALSE(translation.hasAttribute(QStringLiteral("type"))) << where;
            EXPECT_FALSE(translation.text().trimmed().isEmpty()) << where;
            EXPECT_EQ(placeholders(translation.text()), placeholders(source)) << where;
            EXPECT_EQ(mnemonics(translation.text()), mnemonics(source)) << where;
        }
    }
}
