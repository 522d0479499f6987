// The program's message boxes: modal, one OK button, titled with the program's name.
#pragma once

#include <functional>

#include <QString>

#include "exchange.h"

class QWidget;

namespace flonix {

// Shows a message over `owner` and returns once the user has dismissed it. The dialogs take
// one of these, so tests can record messages instead of opening boxes that wait for input.
using MessagePresenter = std::function<void(QWidget* owner, const QString& title,
                                            const QString& text, MessageIcon icon)>;

// The real presenter: a QMessageBox run modally over `owner`.
void ShowMessageBox(QWidget* owner, const QString& title, const QString& text, MessageIcon icon);

// The program's name: the running executable's file name without directory and extension,
// so a renamed executable titles its boxes with its new name.
QString ProgramName();

}  // namespace flonix
