// A command button that shows its picture (its icon, pixel for pixel at iconSize()) centred
// above its caption on a flat face in the palette's Button colour, and, like a focused Windows
// button, clicks on Space and on Enter; it is never a default or cancel button.
#pragma once

#include <QToolButton>

namespace tarvox {

class PictureButton : public QToolButton {
    Q_OBJECT

public:
    explicit PictureButton(QWidget* parent = nullptr);

    // Where the caption goes, below the picture, in the button's coordinates (not pressed).
    QRect captionRect() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tarvox
