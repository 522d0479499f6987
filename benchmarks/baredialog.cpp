// The floor of the start-up benchmark: a dialog of the same Qt with two line edits, three
// buttons and two group boxes with ASCII texts, and nothing else, so that what the programs
// cost beyond it is theirs.
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QGroupBox* FieldBox(const QString& title, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(new QLineEdit(box));
    return box;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Bare dialog"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(FieldBox(QStringLiteral("Input"), &dialog));
    layout->addWidget(FieldBox(QStringLiteral("Output"), &dialog));
    auto* buttons = new QHBoxLayout;
    for (const char* text : {"Down", "Up", "Close"}) {
        buttons->addWidget(new QPushButton(QString::fromLatin1(text), &dialog));
    }
    layout->addLayout(buttons);
    dialog.show();
    return QApplication::exec();
}
