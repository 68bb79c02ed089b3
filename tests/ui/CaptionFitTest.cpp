// Captions fitted into button faces: the font made smaller down to its
// smallest, then what still does not fit elided; a running tag button's bold
// caption in the wide form.
#include "ui/base/CaptionFit.h"
#include "ui/tagging/TALVMFCMenuButton.h"

#include "ui/app/AppColours.h"

#include "support/TestSettings.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>

#include <algorithm>

namespace {

// Splits on '\n' and keeps the largest advance, so each line is measured alone; an empty caption
// gives 0.
int widestLine(const QFont& font, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(line));
    return widest;
}

} // namespace

TEST(CaptionFitTest, ShrinksBreaksBetweenWordsThenElides)
{
    QFont base = QApplication::font();
    base.setPointSizeF(10);
    const QString text = QStringLiteral("Made\nstop running tag");
    // A one-pixel box holds nothing, so this returns the font at its smallest scale. The cases
    // below use it as the lower bound and to mark the elided results.
    const QFont least = CaptionFit::font(base, false, text, 1);
    ASSERT_NEAR(least.pointSizeF(), 10 * CaptionFit::SmallestScale, 0.5);
    const QFontMetrics full(base), small(least);
    const int fullWidth = widestLine(base, text);
    // Unless the smallest font is clearly narrower (more than a tenth, plus 4 px), the "fits
    // smaller" case could not tell shrinking from no change.
    ASSERT_LT(widestLine(least, text) + 4, fullWidth * 9 / 10) << "the font does not scale";
    // The height of so many lines as the painter lays them out.
    const auto high = [](const QFont& font, int lines) {
        // Builds "x\nx…x" with the given number of lines, e.g. 3 gives "x\nx\nx", and measures it
        // with flags 0, the same call the size check below uses.
        return QFontMetrics(font)
            .boundingRect(QRect(0, 0, 1000, 1000), 0,
                          QStringLiteral("x\n").repeated(lines - 1) + u'x')
            .height();
    };

    struct Case
    {
        const char* name;
        QSize box;
        qreal size;        // 0: smaller than 10, larger than the smallest
        const char* shown; // or how it starts, elided
    };
    // One pixel wider than "running" at the smallest font. With three lines of room the break is
    // Made / stop / running tag, and the last line is elided.
    const int runningWidth = small.horizontalAdvance(QStringLiteral("running")) + 1;
    for (const Case& c : {
             Case{"fits", {fullWidth, high(base, 2)}, 10, "Made\nstop running tag"},
             Case{"fits smaller", {fullWidth * 9 / 10, high(base, 2)}, 0, "Made\nstop running tag"},
             Case{"fits in more lines",
                  {full.horizontalAdvance(QStringLiteral("stop running")) + 1, high(base, 3)},
                  10,
                  "Made\nstop running\ntag"},
             Case{"too narrow", {fullWidth / 3, high(least, 2)}, least.pointSizeF(), "Made\nstop"},
             Case{"too narrow for all lines",
                  {runningWidth, high(least, 3)},
                  least.pointSizeF(),
                  "Made\nstop\nrunn"},
         }) {
        SCOPED_TRACE(c.name);
        const CaptionFit::Fitted fitted = CaptionFit::fitInto(base, false, text, c.box);
        // A size of 0 asks only for a size strictly between the smallest and 10.
        if (c.size > 0) {
            EXPECT_DOUBLE_EQ(fitted.font.pointSizeF(), c.size);
        } else {
            EXPECT_LT(fitted.font.pointSizeF(), 10);
            EXPECT_GT(fitted.font.pointSizeF(), least.pointSizeF());
        }
        const QString shown = QString::fromLatin1(c.shown);
        // Results at the smallest size are the elided ones. They are compared by prefix, by a
        // trailing U+2026 and by the number of line breaks, because the exact cut depends on font
        // metrics.
        if (c.size == least.pointSizeF()) {
            EXPECT_TRUE(fitted.text.startsWith(shown) && fitted.text.endsWith(QChar(0x2026)) &&
                        fitted.text.count(u'\n') == shown.count(u'\n'))
                << fitted.text.toStdString();
        } else {
            EXPECT_EQ(fitted.text, shown);
        }
        // Whatever the case, the result fits the box in width and in laid-out height.
        EXPECT_LE(widestLine(fitted.font, fitted.text), c.box.width());
        EXPECT_LE(
            QFontMetrics(fitted.font).boundingRect(QRect(QPoint(), c.box), 0, fitted.text).height(),
            c.box.height());
    }

    // One line, no height: the buttons of the shot-entry form. A font set in
    // pixels is made smaller too.
    EXPECT_LT(CaptionFit::font(base, true, text, fullWidth * 9 / 10).pointSizeF(), 10);
    // With the flag set and room enough, the size stays at 10 and the font is bold.
    EXPECT_EQ(CaptionFit::font(base, true, QStringLiteral("tag"), fullWidth).pointSizeF(), 10);
    EXPECT_TRUE(CaptionFit::font(base, true, QStringLiteral("tag"), fullWidth).bold());
    // A pixel-sized QFont reports pointSizeF() as -1, so this case is checked through pixelSize().
    QFont pixels = base;
    pixels.setPixelSize(14);
    EXPECT_LT(CaptionFit::font(pixels, false, text, widestLine(pixels, text) * 9 / 10).pixelSize(),
              14);
}

class RunningTagCaptionTest : public SettingsTest
{};

// The bold caption of a running tag on a wide button of 100 pixels fits the
// face in every language, flat or look-styled, and shows whole in English.
TEST_F(RunningTagCaptionTest, FitsTheFaceOfANarrowWideButton)
{
    // Every language in both colour styles, each on a new panel and button.
    for (const char* code : {"ENG", "GER", "FRA", "ITA"}) {
        loadLanguage(QString::fromLatin1(code));
        AppColours::readButtonColours();
        for (const bool lookStyled : {false, true}) {
            SCOPED_TRACE(std::string(code) + (lookStyled ? " look-styled" : " flat"));
            QWidget panel;
            auto* button = new CTALVMFCMenuButton(&panel, [] { return qint64(1'750'000'000); });
            button->setGeometry(10, 10, 100, 48);
            button->setText(QStringLiteral("Made"));
            button->SetUpButton(0, 2, QStringLiteral("Draw"), QStringLiteral("+"), 3,
                                TagChoice::Running60);
            button->SetWide();
            // Set again after SetWide so that the face under test is 100 by 48, whatever SetWide
            // did to the size.
            button->setGeometry(10, 10, 100, 48);
            button->ApplyColour(lookStyled);
            // The click starts the running tag, which the next line requires.
            button->click();
            ASSERT_TRUE(button->model().isRunning());

            const CTALVMFCMenuButton::PaintedCaption caption = button->paintedCaption();
            EXPECT_TRUE(caption.font.bold());
            // The caption never shrinks below the smallest scale of the button's own font.
            EXPECT_GE(caption.font.pointSizeF(),
                      button->font().pointSizeF() * CaptionFit::SmallestScale);
            EXPECT_TRUE(QRect(QPoint(), button->size()).contains(caption.rect));
            EXPECT_LE(widestLine(caption.font, caption.text), caption.rect.width())
                << caption.text.toStdString();
            EXPECT_LE(
                QFontMetrics(caption.font).boundingRect(caption.rect, 0, caption.text).height(),
                caption.rect.height());
            // Only English must show whole; line breaks become spaces, so any wrapping still
            // matches.
            if (QLatin1String(code) == QLatin1String("ENG")) {
                EXPECT_EQ(QString(caption.text).replace(u'\n', u' '),
                          QStringLiteral("Made stop running tag"));
            }
        }
    }
}
