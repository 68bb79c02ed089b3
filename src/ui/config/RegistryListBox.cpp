/*
 * Provides a record list with New, Edit, Delete and Clear selection buttons, in one of two shapes:
 * a QListWidget with the buttons stacked beside it, or a QComboBox with the buttons in a row. The
 * widget holds no records itself. Its buttons, context menu and list-row activation emit
 * newRequested, editRequested, deleteRequested and opened with a row; the owner edits its data and
 * mirrors the change through setEntries, appendEntry, replaceEntry or removeEntry. With the
 * registry disabled, the buttons and context menu disappear and the drop-list becomes editable,
 * keeping typed text across rebuilds.
 */
#include "RegistryListBox.h"

#include "core/base/Prompts.h"
#include "core/base/Texts.h"
#include "ui/base/MnemonicText.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace {
// Texts id of the delete question; its %1 receives the record name.
constexpr int DeleteQuestionId = 5012;
// Dynamic property holding each button's full caption, mnemonic and ellipsis included, for the
// context menu.
constexpr const char* kCommandCaption = "commandCaption";

QString commandCaption(const QPushButton* button)
{
    return button->property(kCommandCaption).toString();
}

} // namespace

CRegistryListBox::CRegistryListBox(Shape shape, Prompts& prompts, QWidget* parent)
    : QWidget(parent), prompts_(prompts), shape_(shape)
{
    QBoxLayout* layout = nullptr;
    QBoxLayout* buttons = nullptr;
    if (shape == Shape::DropList) {
        dropList_ = new QComboBox(this);
        dropList_->setObjectName(QStringLiteral("dropList"));
        dropList_->setMinimumContentsLength(18);
        dropList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        dropList_->setInsertPolicy(QComboBox::NoInsert);
        // The combo receives context-menu events itself; for the list, the filter goes on the
        // viewport, where mouse events arrive.
        dropList_->installEventFilter(this);
        connect(dropList_, &QComboBox::currentIndexChanged, this, [this](int row) {
            updateButtons();
            Q_EMIT currentRowChanged(row);
        });
        // Names stay readable beside the four buttons.
        dropList_->setMinimumContentsLength(18);
        dropList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        layout = new QHBoxLayout(this);
        layout->addWidget(dropList_, 1);
        buttons = layout;
    } else {
        list_ = new QListWidget(this);
        list_->setObjectName(QStringLiteral("list"));
        list_->viewport()->installEventFilter(this);
        connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
            updateButtons();
            Q_EMIT currentRowChanged(row);
        });
        // currentRow depends on selection as well as the current item, so selection changes also
        // refresh the buttons.
        connect(list_, &QListWidget::itemSelectionChanged, this, &CRegistryListBox::updateButtons);
        connect(list_, &QListWidget::itemActivated, this,
                [this](QListWidgetItem* item) { Q_EMIT opened(list_->row(item)); });
        layout = new QHBoxLayout(this);
        layout->addWidget(list_, 1);
        buttons = new QVBoxLayout;
        layout->addLayout(buttons);
    }
    layout->setContentsMargins(0, 0, 0, 0);

    // Buttons are made before being laid out so the list shape can surround them with stretches, 1
    // above and 2 below, placing the column about a third of the way down.
    new_ = addButton(tr("Ne&w…"), "new");
    edit_ = addButton(tr("&Edit…"), "edit");
    delete_ = addButton(tr("&Delete"), "delete");
    clear_ = addButton(tr("C&lear selection"), "clear");
    if (shape == Shape::List)
        buttons->addStretch(1);
    for (QPushButton* button : {new_, edit_, delete_, clear_})
        buttons->addWidget(button);
    if (shape == Shape::List)
        buttons->addStretch(2);
    connect(new_, &QPushButton::clicked, this, &CRegistryListBox::newRequested);
    connect(edit_, &QPushButton::clicked, this, [this] {
        // currentRow is -1 without a selection, so the click then emits nothing.
        if (currentRow() >= 0)
            Q_EMIT editRequested(currentRow());
    });
    connect(delete_, &QPushButton::clicked, this, [this] {
        if (currentRow() >= 0)
            Q_EMIT deleteRequested(currentRow());
    });
    connect(clear_, &QPushButton::clicked, this, [this] { setCurrentRow(-1); });
    updateButtons();
}

QPushButton* CRegistryListBox::addButton(const QString& caption, const char* objectName)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(objectName));
    button->setAutoDefault(false);
    // The context menu offers the command with its mnemonic.
    button->setProperty(kCommandCaption, caption);
    if (shape_ == Shape::DropList) {
        // Compact row beside the drop-list: the text without its ellipsis, and
        // without a mnemonic, as a page holds several lists with the same four
        // buttons; the keyboard reaches them through the list's context menu.
        const QString compact =
            MnemonicText::withoutMnemonic(QString(caption).remove(QStringLiteral("…")));
        button->setText(compact);
        // The tooltip turns an escaped "&&" back into a single "&" for display.
        button->setToolTip(QString(compact).replace(QStringLiteral("&&"), QStringLiteral("&")));
    }
    return button;
}

QPushButton* CRegistryListBox::button(const QString& objectName) const
{
    // Only direct children are searched, by object name such as "edit"; null when none matches.
    return findChild<QPushButton*>(objectName, Qt::FindDirectChildrenOnly);
}

void CRegistryListBox::setRegistryEnabled(bool enabled)
{
    enabled_ = enabled;
    if (dropList_) {
        // The text is captured before setEditable changes the combo and restored after.
        // UniqueConnection keeps editingFinished forwarded once, however often this is called.
        const QString typed = currentText();
        dropList_->setEditable(!enabled);
        if (!enabled) {
            connect(dropList_->lineEdit(), &QLineEdit::editingFinished, this,
                    &CRegistryListBox::editingFinished, Qt::UniqueConnection);
            dropList_->setEditText(typed);
        }
    }
    for (QPushButton* button : {new_, clear_, edit_, delete_})
        button->setVisible(enabled);
    updateButtons();
}

void CRegistryListBox::setEntries(const QStringList& entries)
{
    if (dropList_) {
        // With the registry disabled, the typed text survives the clear.
        const QString typed = enabled_ ? QString() : dropList_->currentText();
        // Signals are blocked so no currentRowChanged fires for the transient rows; the result has
        // no current row, and updateButtons runs explicitly afterwards.
        const QSignalBlocker blocker(dropList_);
        dropList_->clear();
        dropList_->addItems(entries);
        dropList_->setCurrentIndex(-1);
        if (!enabled_)
            dropList_->setEditText(typed);
    } else {
        const QSignalBlocker blocker(list_);
        list_->clear();
        list_->addItems(entries);
        list_->setCurrentRow(-1);
    }
    updateButtons();
}

QStringList CRegistryListBox::entries() const
{
    QStringList result;
    for (int row = 0; row < count(); ++row)
        result.append(dropList_ ? dropList_->itemText(row) : list_->item(row)->text());
    return result;
}

int CRegistryListBox::count() const
{
    return dropList_ ? dropList_->count() : list_->count();
}

int CRegistryListBox::currentRow() const
{
    if (dropList_)
        return dropList_->currentIndex();
    // A cleared selection keeps Qt's current item: only a selected row counts.
    const int row = list_->currentRow();
    // For example, after clearSelection the current item remains, yet -1 is returned.
    return row >= 0 && list_->item(row)->isSelected() ? row : -1;
}

void CRegistryListBox::setCurrentRow(int row)
{
    if (dropList_) {
        dropList_->setCurrentIndex(row);
        // An editable drop-list also needs its typed text emptied to show no selection.
        if (row < 0 && !enabled_)
            dropList_->setEditText(QString());
    } else if (row < 0) {
        // Both are reset, since currentRow ignores an unselected current item.
        list_->clearSelection();
        list_->setCurrentRow(-1);
    } else {
        list_->setCurrentRow(row);
    }
    updateButtons();
}

QString CRegistryListBox::currentText() const
{
    if (dropList_)
        return dropList_->currentText();
    const int row = currentRow();
    return row >= 0 ? list_->item(row)->text() : QString();
}

void CRegistryListBox::setCurrentText(const QString& text)
{
    if (!dropList_)
        return;
    // An editable drop-list takes the text as typed; otherwise the exact match is selected, and no
    // match gives index -1.
    if (dropList_->isEditable())
        dropList_->setEditText(text);
    else
        dropList_->setCurrentIndex(dropList_->findText(text, Qt::MatchExactly));
}

void CRegistryListBox::appendEntry(const QString& text)
{
    if (dropList_)
        dropList_->addItem(text);
    else
        list_->addItem(text);
    // The new last row becomes current, so the buttons then act on the new record.
    setCurrentRow(count() - 1);
}

void CRegistryListBox::replaceEntry(int row, const QString& text)
{
    // Out-of-range rows are ignored; the selection is left as it was.
    if (row < 0 || row >= count())
        return;
    if (dropList_)
        dropList_->setItemText(row, text);
    else
        list_->item(row)->setText(text);
}

void CRegistryListBox::removeEntry(int row)
{
    if (row < 0 || row >= count())
        return;
    // Later rows shift up, matching an erase at the same index in the owner's vector; both shapes
    // end with no selection.
    if (dropList_) {
        dropList_->removeItem(row);
        dropList_->setCurrentIndex(-1);
    } else {
        delete list_->takeItem(row);
        setCurrentRow(-1);
    }
    updateButtons();
}

bool CRegistryListBox::confirmDelete(const QString& recordName)
{
    // True only when the user confirms the warning.
    return prompts_.askOkCancel(Texts::get(DeleteQuestionId).arg(recordName),
                                Prompts::Icon::Warning);
}

QMenu* CRegistryListBox::buildContextMenu()
{
    // Null when the registry is disabled, so no menu appears.
    if (!enabled_)
        return nullptr;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("listCommands"));
    menu->addAction(commandCaption(new_), this, &CRegistryListBox::newRequested);
    const int row = currentRow();
    // New is always offered; Clear, Edit and Delete only with a selected row, captured now so the
    // actions keep that row even if the selection changes while the menu is open.
    if (row >= 0) {
        menu->addAction(commandCaption(clear_), this, [this] { setCurrentRow(-1); });
        menu->addAction(commandCaption(edit_), this, [this, row] { Q_EMIT editRequested(row); });
        menu->addAction(commandCaption(delete_), this,
                        [this, row] { Q_EMIT deleteRequested(row); });
    }
    return menu;
}

bool CRegistryListBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu &&
        (watched == dropList_ || (list_ && watched == list_->viewport()))) {
        if (QMenu* menu = buildContextMenu()) {
            if (list_) {
                // The row under the mouse is the one the commands act on.
                const QPoint at = list_->viewport()->mapFromGlobal(
                    static_cast<QContextMenuEvent*>(event)->globalPos());
                if (QListWidgetItem* item = list_->itemAt(at)) {
                    list_->setCurrentItem(item);
                    delete menu;
                    // The first menu only decides whether a menu appears at all; it is rebuilt
                    // after the item under the pointer becomes current, so the row actions refer
                    // to that item.
                    menu = buildContextMenu();
                }
            }
            // popup returns at once, so the menu deletes itself when closed.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CRegistryListBox::updateButtons()
{
    // Clear selection follows the same rule as Edit and Delete.
    const bool selected = currentRow() >= 0;
    edit_->setEnabled(selected);
    delete_->setEnabled(selected);
    clear_->setEnabled(selected);
}
