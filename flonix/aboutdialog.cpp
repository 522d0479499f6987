#include "aboutdialog.h"

#include <utility>

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "dialogfont.h"
#include "dialogunits.h"
#include "helpfile.h"
#include "windowplacement.h"

namespace flonix {
namespace {

QLabel* AddText(QWidget* parent, const QString& text, QRect geometry)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    return label;
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent, MessagePresenter presentMessage)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                  | Qt::MSWindowsFixedSizeDialogHint),
      m_presentMessage(std::move(presentMessage))
{
    setWindowTitle(QStringLiteral("关于..."));
    setFont(DialogFont());
    const DialogUnits units(font());
    setFixedSize(units.ToPixels(202, 85));

    // Created in the order of the box's layout table; only the OK button takes the focus.
    AddText(this, QStringLiteral("Flonix 1.0 版"), units.ToPixels(5, 55, 119, 8));
    AddText(this, QStringLiteral("单精度浮点数十六进制互换工具"), units.ToPixels(5, 65, 119, 8));

    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("IDOK"));
    ok->setGeometry(units.ToPixels(135, 10, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // The picture keeps its own size (135 x 70 pixels) whatever the dialog units come to.
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("IDB_ABOUT"));
    const QPixmap pixmap(QStringLiteral(":/flonix/about.png"));
    picture->setPixmap(pixmap);
    picture->setGeometry(QRect(units.ToPixels(5, 5, 0, 0).topLeft(), pixmap.size()));

    // The maker's lines: the licence beside the version, then the copyright notice of LICENSE
    // (year, holders) over two lines.
    AddText(this, QStringLiteral("Flonix 与 Tarvox 作者"), units.ToPixels(5, 75, 93, 8));
    AddText(this, QStringLiteral("MIT 许可证"), units.ToPixels(125, 55, 45, 8));
    AddText(this, QStringLiteral("版权 © 2026"), units.ToPixels(125, 65, 73, 8));

    ok->setFocus();
    if (parent != nullptr) {
        CentreWindow(*this, parent->window());
    }
}

void CAboutDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        RequestHelp(this, m_presentMessage);
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace flonix
