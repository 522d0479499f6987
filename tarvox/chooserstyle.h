// The chooser's style: the application's own, with the narrow margins and arrow of the desktop's
// classic drop-down list, so that the longest entry, "循环式远动规约(CDT)", fits the list's fixed
// 137 pixels in "宋体" 9 pt. Qt's styles keep wider margins and a wider arrow, which clip it.
#pragma once

#include <QProxyStyle>

namespace tarvox {

class ChooserStyle : public QProxyStyle {
    Q_OBJECT

public:
    // The frame around the list and the width of its arrow button, in device-independent pixels.
    static constexpr int kFrameWidth = 1;
    static constexpr int kArrowWidth = 15;

    ChooserStyle();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget) const override;
};

}  // namespace tarvox
