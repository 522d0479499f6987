// The About box: the picture, the program's name and version, a few lines about its maker and
// one OK button. It exchanges no data; Enter, Esc and the close box close it.
#pragma once

#include <QDialog>

#include "messagebox.h"

namespace flonix {

class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    // `parent` is the converter dialog, over which the box is centred. F1 reports through
    // `presentMessage`.
    CAboutDlg(QWidget* parent, MessagePresenter presentMessage);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    MessagePresenter m_presentMessage;
};

}  // namespace flonix
