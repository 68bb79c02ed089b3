/*
 * Checks the user guide found beside the program with regular expressions over its HTML text.
 * SetUp locates and reads the file before each test. One test resolves each picture against the
 * guide's folder and compares its real size with the width and height attributes, another matches
 * each in-page link to an id, and the third replays the tags on a stack to prove they close in the
 * order they open.
 */
#include "core/base/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

// The guide F1 opens is the copy beside the program: what it links to must be
// there too, and its tags must close in order (the guide closes every element,
// so a lost end tag shows up here before it shows up in a browser).
class UserGuideTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString path = ProgramFolder::locate(QStringLiteral("user-guide.html"));
        guide_ = QFileInfo(path);
        QFile file(path);
        ASSERT_TRUE(guide_.isFile() && file.open(QIODevice::ReadOnly)) << path.toStdString();
        // The guide must stay under 4 MiB before it is read whole into memory.
        ASSERT_LT(file.size(), 4 * 1024 * 1024);
        html_ = QString::fromUtf8(file.readAll());
    }

    // Returns group 1 of every match, in document order.
    QStringList captures(const QString& pattern) const
    {
        QStringList found;
        auto it = QRegularExpression(pattern).globalMatch(html_);
        while (it.hasNext())
            found.append(it.next().captured(1));
        return found;
    }

    QFileInfo guide_;
    QString html_;
};

TEST_F(UserGuideTest, EveryPictureIsBesideTheGuideWithItsSizeAndAnAltText)
{
    static const QRegularExpression img(QStringLiteral("<img\\b([^>]*)>"));
    static const QRegularExpression src(QStringLiteral("\\bsrc=\"([^\"]+)\""));
    static const QRegularExpression width(QStringLiteral("\\bwidth=\"(\\d+)\""));
    static const QRegularExpression height(QStringLiteral("\\bheight=\"(\\d+)\""));
    // Needs at least one non-space character, so alt="" or alt="  " fails.
    static const QRegularExpression alt(QStringLiteral("\\balt=\"\\s*[^\"\\s][^\"]*\""));
    int pictures = 0;
    auto it = img.globalMatch(html_);
    while (it.hasNext()) {
        const QString tag = it.next().captured(1);
        const QString name = src.match(tag).captured(1);
        SCOPED_TRACE(name.toStdString());
        ASSERT_FALSE(name.isEmpty());
        EXPECT_TRUE(QFileInfo(name).isRelative()) << "a picture travels with the guide";
        // src is resolved against the guide's own folder, where the installed copy keeps its
        // pictures.
        QImageReader reader(guide_.dir().filePath(name));
        const QSize size = reader.size();
        // The size is invalid when the file is missing or unreadable.
        ASSERT_TRUE(size.isValid()) << reader.errorString().toStdString();
        // A missing width attribute converts to 0, which no real picture matches.
        EXPECT_EQ(width.match(tag).captured(1).toInt(), size.width());
        EXPECT_EQ(height.match(tag).captured(1).toInt(), size.height());
        EXPECT_TRUE(alt.match(tag).hasMatch()) << "no alt text";
        ++pictures;
    }
    EXPECT_GE(pictures, 4);
}

TEST_F(UserGuideTest, EveryLinkInsideTheGuideHasItsTarget)
{
    const QStringList idList = captures(QStringLiteral("\\bid=\"([^\"]+)\""));
    const QSet<QString> ids(idList.cbegin(), idList.cend());
    // Only in-page links; href="#" captures an empty name, which no id matches.
    const QStringList links = captures(QStringLiteral("\\bhref=\"#([^\"]*)\""));
    EXPECT_FALSE(links.isEmpty());
    for (const QString& link : links)
        EXPECT_TRUE(ids.contains(link)) << "#" << link.toStdString();
}

TEST_F(UserGuideTest, TagsCloseInTheOrderTheyOpen)
{
    // These elements have no end tag and are skipped on the stack.
    static const QSet<QString> voidTags{QStringLiteral("meta"), QStringLiteral("img"),
                                        QStringLiteral("br"), QStringLiteral("hr"),
                                        QStringLiteral("link")};
    // Comments and the style sheet hold no tags; their lines stay, for the line numbers.
    QString text = html_;
    static const QRegularExpression skipped(
        QStringLiteral("<!--.*?-->|<style>.*?</style>|<!DOCTYPE[^>]*>"),
        QRegularExpression::DotMatchesEverythingOption);
    // Each search resumes where the last match started, because the replacement changes the text's
    // length. A comment spanning three lines becomes two newlines, so later line numbers stay
    // true.
    for (QRegularExpressionMatch m = skipped.match(text); m.hasMatch();
         m = skipped.match(text, m.capturedStart())) {
        const QString lines(int(m.captured().count(QLatin1Char('\n'))), QLatin1Char('\n'));
        text.replace(m.capturedStart(), m.capturedLength(), lines);
    }
    // Group 1 is the slash of an end tag, group 2 the element name.
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9]*)\\b[^>]*>"));
    QStringList open;
    auto it = tag.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(2).toLower();
        if (voidTags.contains(name))
            continue;
        // Line number is the count of newlines before the tag, plus one.
        const int line = int(text.left(m.capturedStart()).count(QLatin1Char('\n'))) + 1;
        if (m.captured(1).isEmpty()) {
            open.append(name);
        } else {
            ASSERT_FALSE(open.isEmpty()) << "</" << name.toStdString() << "> on line " << line;
            // A mismatched end tag stops the test at the first place the nesting breaks.
            ASSERT_EQ(open.last().toStdString(), name.toStdString()) << "line " << line;
            open.removeLast();
        }
    }
    EXPECT_TRUE(open.isEmpty()) << "left open: " << open.join(QLatin1Char(' ')).toStdString();
    // Nothing stands outside the element that holds everything.
    EXPECT_TRUE(text.trimmed().endsWith(QStringLiteral("</html>")));
}
