/*
 * Small helpers the tab pages share for their signs, swaps, double-click selection and change
 * reporting. They attach behaviour through Qt connections or an event filter on widgets that
 * already exist. reportFieldChanges only sees the children present when it runs.
 */
#include "page_conveniences.h"

#include "sign_button.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tally::app {

namespace {

class SelectAllFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::MouseButtonDblClick) {
            if (auto *field = qobject_cast<QLineEdit *>(watched)) {
                field->selectAll();
                // Returning true swallows the double-click, so the line edit's own word selection
                // cannot replace the select-all.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void makeSign(SignButton &sign, const QFont &font) {
    sign.setFont(font);
    setTextColor(sign, Qt::black);
}

void highlightOnHover(SignButton &arrow) {
    // The arrow itself is the connection context, so the lambdas go away with it.
    QObject::connect(&arrow, &SignButton::entered, &arrow,
                     [&arrow] { setTextColor(arrow, Qt::red); });
    QObject::connect(&arrow, &SignButton::left, &arrow,
                     [&arrow] { setTextColor(arrow, Qt::black); });
}

void setTextColor(QWidget &widget, Qt::GlobalColor color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    // Both roles are set so labels and buttons alike take the colour.
    palette.setColor(QPalette::ButtonText, color);
    widget.setPalette(palette);
}

void swapTexts(QLineEdit &first, QLineEdit &second) {
    // The first text is kept before it is overwritten; each setText emits textChanged, so a page
    // reporting changes hears two of them.
    const QString text = first.text();
    first.setText(second.text());
    second.setText(text);
}

void swapChoices(QComboBox &first, QComboBox &second) {
    const int item = first.currentIndex();
    first.setCurrentIndex(second.currentIndex());
    second.setCurrentIndex(item);
}

void selectAllOnDoubleClick(QObject &owner, std::initializer_list<QLineEdit *> fields) {
    // One filter serves all the fields; as a child of owner it is deleted along with it.
    auto *filter = new SelectAllFilter(&owner);
    for (QLineEdit *field : fields)
        field->installEventFilter(filter);
}

void showSwapArrows(QAbstractButton &button) {
    const QSizeF size(7, button.height() - 10);
    const qreal scale = button.devicePixelRatioF();
    // Drawn in device pixels and tagged with the ratio so it stays sharp: a 30-pixel-high button
    // at ratio 2 gives a 7×20 logical arrow in a 14×40 pixmap.
    QPixmap pixmap((size * scale).toSize());
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal middle = size.width() / 2;
    const qreal head = 4;
    painter.setPen(QPen(Qt::black, 1.2));
    painter.drawLine(QPointF(middle, head), QPointF(middle, size.height() - head));
    QPainterPath heads;
    heads.addPolygon(QPolygonF({{middle, 0}, {0, head}, {size.width(), head}, {middle, 0}}));
    heads.addPolygon(QPolygonF({{middle, size.height()},
                                {0, size.height() - head},
                                {size.width(), size.height() - head},
                                {middle, size.height()}}));
    painter.fillPath(heads, Qt::black);
    painter.end();
    button.setIcon(QIcon(pixmap));
    button.setIconSize(size.toSize());
    button.setText({});
}

void reportFieldChanges(QWidget &page, const std::function<void()> &changed) {
    // Only the children present now are connected, and with the page as context the connections
    // end with it.
    for (QLineEdit *field : page.findChildren<QLineEdit *>())
        QObject::connect(field, &QLineEdit::textChanged, &page, changed);
    for (QComboBox *list : page.findChildren<QComboBox *>())
        QObject::connect(list, &QComboBox::currentIndexChanged, &page, changed);
    for (QCheckBox *box : page.findChildren<QCheckBox *>())
        QObject::connect(box, &QCheckBox::toggled, &page, changed);
}

} // namespace tally::app
