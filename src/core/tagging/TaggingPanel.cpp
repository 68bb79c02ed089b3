#include "TaggingPanel.h"

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"
#include "core/files/Document.h"

TaggingPanel::TaggingPanel(TagButtonGrid& buttons, Prompts& prompts, ActiveDocument activeDocument,
                           std::shared_ptr<VideoApplication> video)
    : buttons_(buttons), prompts_(prompts), activeDocument_(activeDocument),
      video_(std::move(video), prompts, std::move(activeDocument))
{}

TaggingPanel::~TaggingPanel() = default;

const std::array<TaggingPanel::ButtonDefaults, TaggingPanel::ButtonCount>&
TaggingPanel::buttonDefaults()
{
    using namespace TagChoice;
    static const std::array<ButtonDefaults, ButtonCount> defaults{{
        {"+", 1, Last45},
        {"-", 2, Last45},
        {"=", 3, RunningNow}, // row 1
        {"+", 1, Last30},
        {"-", 2, Last30},
        {"=", 3, RunningNow}, // row 2
        {"+", 1, Last60},
        {"-", 2, Last60},
        {"=", 3, RunningNow}, // row 3
        {"+", 1, Last30},
        {"-", 2, Last30},
        {"=", 3, RunningNow}, // row 4
        {"!", 4, Last45},
        {"-", 2, Last30},
        {"=", 3, Running30}, // row 5
    }};
    return defaults;
}

void TaggingPanel::readLabels(const std::array<QString, RowCount>& labelDefaults)
{
    const QString setup = QLatin1String(Key::Setup::TaggingActionN.section);
    for (int row = 0; row < RowCount; ++row)
        labels_[std::size_t(row)] = Settings::readText(
            setup, Key::Setup::TaggingActionN.name(row + 1), labelDefaults[std::size_t(row)]);
}

void TaggingPanel::LanguageChanged(const std::array<QString, RowCount>& labelDefaults)
{
    readLabels(labelDefaults);
    for (int index = 0; index < ButtonCount; ++index)
        buttons_.renewTexts(index, labels_[std::size_t(index / ColumnCount)],
                            QString::fromLatin1(buttonDefaults()[std::size_t(index)].shortCaption));
}

void TaggingPanel::InitialUpdate(const std::array<QString, RowCount>& labelDefaults)
{
    fireOnMenu_ = Settings::read(Key::Setup::TaggingFireOnMenu) != 0;
    readLabels(labelDefaults);
    for (int row = 0; row < RowCount; ++row) {
        for (int column = 0; column < ColumnCount; ++column) {
            const int index = indexOf(row, column);
            const ButtonDefaults& d = buttonDefaults()[std::size_t(index)];
            buttons_.setUpButton(index, row, column, labels_[std::size_t(row)],
                                 QString::fromLatin1(d.shortCaption), d.colour, d.choice);
        }
    }
}

VideoControl::Result TaggingPanel::StartStopVideo()
{
    return video_.startStop();
}

void TaggingPanel::addTag(int index)
{
    CTALVStatsDoc* document = activeDocument_ ? activeDocument_() : nullptr;
    if (!document)
        return;
    const TagButtonModel& button = buttons_.button(index);
    document->game().AddTag(button.TagWindowStart(), button.TagWindowLength(), button.rowLabel(),
                            button.outcomeCaption());
    document->SetModifiedFlag(true);
}

void TaggingPanel::TagButtonPressed(int index, const TagPress& press)
{
    if (index < 0 || index >= ButtonCount)
        return;
    if (press.setsPendingText)
        pending_ = press.description;
    if (press.clearsPendingText)
        pending_.clear();
    // A running choice adds its tag when it stops, not when it starts.
    if (press.addsTag)
        addTag(index);
    if (press.fired)
        status_ = Texts::get(TagSetTextId).arg(press.description);
}

void TaggingPanel::ShotRecorded()
{
    if (!pending_.isEmpty()) {
        for (int index = 0; index < ButtonCount; ++index) {
            if (buttons_.stopRunning(index))
                addTag(index);
        }
        pending_.clear();
    }
    status_.clear();
}

void TaggingPanel::ListTags()
{
    CTALVStatsDoc* document = activeDocument_ ? activeDocument_() : nullptr;
    if (!document)
        return;
    document->game().ListTags(prompts_);
    status_.clear();
}

bool TaggingPanel::RemoveLastTag()
{
    CTALVStatsDoc* document = activeDocument_ ? activeDocument_() : nullptr;
    if (!document || !document->game().RemoveLastTag(prompts_))
        return false;
    document->SetModifiedFlag(true);
    status_.clear();
    return true;
}

void TaggingPanel::EnableForReview(bool reviewing)
{
    reviewing_ = reviewing;
    status_.clear();
}
