/*
 * Builds the General preferences tab as one column of check boxes, one for each GeneralPage::Box
 * in enum order, and keeps boxes and page in step. A click writes that box into the page, then
 * every box is redrawn from the page, since the page may clear another box in response.
 */
#include "GeneralPageWidget.h"

#include <QCheckBox>
#include <QVBoxLayout>

GeneralPageWidget::GeneralPageWidget(GeneralPage& page, QWidget* parent)
    : QWidget(parent), page_(page)
{
    // Text i labels box GeneralPage::Box(i), so this order must follow the enum.
    const std::array<QString, GeneralPage::BoxCount> texts{
        tr("Open the set-up wizard for a new game"),
        tr("Open the summary wizard at the end of a game"),
        tr("Show the warning of an incomplete entry"),
        tr("Remind of the most important shot (MIS)"),
        tr("Show the scoring guideline of the chosen task"),
        tr("Allow bonus and super points"),
        tr("Wheelchair curling"),
        tr("Mixed doubles"),
        tr("Ask who has the last stone (last-stone switch)"),
        tr("Show percentages while the game is in progress")};
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < GeneralPage::BoxCount; ++i) {
        auto* check = new QCheckBox(texts[std::size_t(i)], this);
        check->setAccessibleName(texts[std::size_t(i)]);
        boxes_[std::size_t(i)] = check;
        layout->addWidget(check);
        const auto which = GeneralPage::Box(i);
        // clicked fires only on a user action, not on setChecked, so the showValues call inside
        // does not loop back here.
        connect(check, &QCheckBox::clicked, this, [this, which](bool on) {
            page_.setChecked(which, on);
            showValues(); // the other variant box may have been cleared
        });
    }
    layout->addStretch();
}

void GeneralPageWidget::showValues()
{
    for (int i = 0; i < GeneralPage::BoxCount; ++i)
        boxes_[std::size_t(i)]->setChecked(page_.isChecked(GeneralPage::Box(i)));
    // Both variant boxes follow the same page switch.
    box(GeneralPage::Wheelchair)->setEnabled(page_.variantEnabled());
    box(GeneralPage::MixedDoubles)->setEnabled(page_.variantEnabled());
}

PreferencesTab GeneralPageWidget::makeTab()
{
    return makePreferencesTab<GeneralPageWidget, GeneralPage>(PreferencesSlot::General,
                                                              tr("General"));
}
