#pragma once

#include <QPushButton>

// A button of a window's command column: found by its name, and never taking
// Enter for itself (Enter belongs to the window's default button).
inline QPushButton* commandButton(QWidget* parent, const QString& text, const QString& name)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}
