#include "chooserstyle.h"

#include <QStyleOptionComboBox>

namespace tarvox {

ChooserStyle::ChooserStyle() : QProxyStyle() {}

QRect ChooserStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                   SubControl subControl, const QWidget* widget) const
{
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || combo == nullptr || combo->editable
        || (subControl != SC_ComboBoxArrow && subControl != SC_ComboBoxEditField)) {
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
    const QRect inside = option->rect.adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
    const QRect arrow(inside.right() - kArrowWidth + 1, inside.top(), kArrowWidth, inside.height());
    // The text starts one pixel inside the frame; the style's label adds one more on each side.
    const QRect edit(inside.left() + 1, inside.top(), arrow.left() - inside.left() - 1, inside.height());
    return visualRect(option->direction, option->rect, subControl == SC_ComboBoxArrow ? arrow : edit);
}

}  // namespace tarvox
