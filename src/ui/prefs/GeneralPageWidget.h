#pragma once

#include "PreferencesDialog.h"

#include "core/prefs/GeneralPage.h"

#include <QWidget>

#include <array>

class QCheckBox;

// The General tab: the ten switches of the General page.
class GeneralPageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit GeneralPageWidget(GeneralPage& page, QWidget* parent = nullptr);

    // Shows the page's values and the enabling of the variant boxes.
    void showValues();
    QCheckBox* box(GeneralPage::Box box) const { return boxes_[std::size_t(box)]; }

    // The tab with its page, for the dialog.
    static PreferencesTab makeTab();

private:
    GeneralPage& page_;
    std::array<QCheckBox*, GeneralPage::BoxCount> boxes_{};
};
