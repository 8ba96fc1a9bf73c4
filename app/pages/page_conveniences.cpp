#include "page_conveniences.h"

#include "click_label.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

namespace {

class SelectAllFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::MouseButtonDblClick) {
            if (auto *field = qobject_cast<QLineEdit *>(watched)) {
                field->selectAll();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void fitCaptions(QWidget &page) {
    for (QLabel *label : page.findChildren<QLabel *>()) {
        if (!qobject_cast<ClickLabel *>(label))
            label->resize(label->sizeHint());
    }
}

void makeSign(ClickLabel &sign, const QFont &font) {
    sign.setFont(font);
    sign.setAlignment(Qt::AlignCenter);
    setTextColor(sign, Qt::black);
}

void highlightOnHover(ClickLabel &arrow) {
    QObject::connect(&arrow, &ClickLabel::entered, &arrow,
                     [&arrow] { setTextColor(arrow, Qt::red); });
    QObject::connect(&arrow, &ClickLabel::left, &arrow,
                     [&arrow] { setTextColor(arrow, Qt::black); });
}

void setTextColor(QWidget &widget, Qt::GlobalColor color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    widget.setPalette(palette);
}

void swapTexts(QLineEdit &first, QLineEdit &second) {
    const QString text = first.text();
    first.setText(second.text());
    second.setText(text);
}

void swapChoices(QComboBox &first, QComboBox &second) {
    const int item = first.currentIndex();
    first.setCurrentIndex(second.currentIndex());
    second.setCurrentIndex(item);
}

void chooseFirstItems(std::initializer_list<QComboBox *> lists) {
    for (QComboBox *list : lists)
        list->setCurrentIndex(0);
}

void selectAllOnDoubleClick(QObject &owner, std::initializer_list<QLineEdit *> fields) {
    auto *filter = new SelectAllFilter(&owner);
    for (QLineEdit *field : fields)
        field->installEventFilter(filter);
}

void reportFieldChanges(QWidget &page, const std::function<void()> &changed) {
    for (QLineEdit *field : page.findChildren<QLineEdit *>())
        QObject::connect(field, &QLineEdit::textChanged, &page, changed);
    for (QComboBox *list : page.findChildren<QComboBox *>())
        QObject::connect(list, &QComboBox::currentIndexChanged, &page, changed);
    for (QCheckBox *box : page.findChildren<QCheckBox *>())
        QObject::connect(box, &QCheckBox::toggled, &page, changed);
}
