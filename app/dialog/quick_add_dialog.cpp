#include "quick_add_dialog.h"

#include "line_count_action.h"
#include "quick_add_captions.h"
#include "window_fonts.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QSize>

#include <algorithm>

namespace {

constexpr QSize kClientSize{317, 281};
constexpr int kRowGap = 4;
constexpr int kBoxInnerMargin = 4;
constexpr QRect kTypeBoxPlace{5, 4, 179, 42};
constexpr int kButtonsLeft = 189;
constexpr int kButtonsRight = 312;
constexpr int kMarkCount = 3;
constexpr int kMarkItemLeft = 8;
constexpr int kMarkItemTop = 16;
constexpr int kMarkItemPitch = 18;
constexpr int kMarkItemWidth = 152;
constexpr int kMarkItemHeight = 17;

// The design places are given in the dialog's client area; a control inside a group box is
// placed relative to that box.
QRect within(const QWidget *box, const QRect &clientPlace) {
    return clientPlace.translated(-box->pos());
}

template <typename Control>
Control *addControl(const char *name, QWidget *parent, const QRect &place) {
    auto *control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(place);
    return control;
}

QLineEdit *addField(const char *name, QWidget *parent, const QRect &place, const char *text) {
    auto *field = addControl<QLineEdit>(name, parent, place);
    field->setText(QLatin1String(text));
    return field;
}

// The caret of a line edit as the start of its selection, so a tag never replaces selected
// text.
int caretOffset(const QLineEdit &edit) {
    return edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
}

} // namespace

QPoint quickAddPlace(const QRect &frame, const QSize &client) {
    // Integer division truncates toward zero, as the placement rule asks.
    const int left = frame.left() + (frame.width() - client.width()) / 2 + 9;
    const int top = frame.top() + (frame.height() - client.height()) / 2 + 60;
    return {left, top};
}

QuickAddDialog::QuickAddDialog(const QuickAddTargets &targets, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_targets(targets) {
    setObjectName(QStringLiteral("QuickAdd"));
    setFixedSize(kClientSize);
    setFont(windowFont()); // a window of its own does not take the main window's font

    m_background = addControl<QFrame>("Q_pBackground", this, QRect(QPoint(0, 0), kClientSize));
    m_background->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    buildTypeBox();
    buildCounterBox();
    buildListBox();
    buildSettingsBox();
    buildButtons();
    watchKeysOfAllControls();
    setLanguage(InterfaceLanguage::Russian);
}

void QuickAddDialog::buildTypeBox() {
    m_typeBox = addControl<QGroupBox>("Q_GBType", m_background, kTypeBoxPlace);
    m_typeCounter =
        addControl<QRadioButton>("Q_GBTypeCounter", m_typeBox, within(m_typeBox, {15, 19, 63, 17}));
    m_typeListText = addControl<QRadioButton>("Q_GBTypeListText", m_typeBox,
                                              within(m_typeBox, {84, 19, 86, 17}));
    follow(m_typeCounter, m_typeListText);
    m_typeCounter->setChecked(true);
    connect(m_typeCounter, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            onCounterTypeClicked();
    });
    connect(m_typeListText, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            onListTypeClicked();
    });
}

void QuickAddDialog::buildCounterBox() {
    QGroupBox *box = addControl<QGroupBox>("Q_GBCounter", m_background, {5, 51, 308, 70});
    m_counterBox = box;
    m_fromLabel = addControl<QLabel>("Q_GBCounter_lFrom", box, within(box, {12, 70, 18, 13}));
    m_from = addField("Q_GBCounter_eFrom", box, within(box, {43, 67, 60, 21}), "1");
    m_toLabel = addControl<QLabel>("Q_GBCounter_lTo", box, within(box, {113, 70, 18, 13}));
    m_to = addField("Q_GBCounter_eTo", box, within(box, {140, 67, 60, 21}), "20");
    m_stepLabel = addControl<QLabel>("Q_GBCounter_lStep", box, within(box, {210, 70, 25, 13}));
    m_step = addField("Q_GBCounter_eStep", box, within(box, {244, 67, 60, 21}), "1");
    m_digitsLabel = addControl<QLabel>("Q_GBCounter_lDigits", box, within(box, {12, 97, 99, 13}));
    m_digits = addField("Q_GBCounter_eDigits", box, within(box, {121, 94, 32, 21}), "1");
    // These two are placed within the group box already.
    m_repeatLabel = addControl<QLabel>("Q_lRepeat", box, {166, 47, 88, 13});
    m_repeat = addField("Q_eRepeat", box, {260, 43, 39, 21}, "1");

    follow(m_fromLabel, m_from);
    follow(m_from, m_toLabel);
    follow(m_toLabel, m_to);
    follow(m_to, m_stepLabel);
    follow(m_stepLabel, m_step);
    follow(m_digitsLabel, m_digits);
    follow(m_digits, m_repeatLabel);
    follow(m_repeatLabel, m_repeat);
}

void QuickAddDialog::buildListBox() {
    m_listBox = addControl<QGroupBox>("Q_GBListText", m_background, {5, 127, 308, 50});
    m_listText = addControl<QLineEdit>("Q_GBListText_eText", m_listBox,
                                       within(m_listBox, {13, 144, 291, 21}));
    m_listText->setEnabled(false);
}

void QuickAddDialog::buildSettingsBox() {
    QGroupBox *box = addControl<QGroupBox>("Q_RBGlobalSetting", m_background, {5, 183, 308, 73});
    m_settingsBox = box;
    m_marks = new QButtonGroup(this);
    for (int item = 0; item < kMarkCount; ++item) {
        auto *button = new QRadioButton(box);
        button->setGeometry(kMarkItemLeft, kMarkItemTop + item * kMarkItemPitch, kMarkItemWidth,
                            kMarkItemHeight);
        m_marks->addButton(button, item);
    }
    m_marks->button(0)->setChecked(true);
    m_startLabel =
        addControl<QLabel>("Q_RBGlobalSetting_lStartTo", box, within(box, {167, 200, 61, 13}));
    m_startLine = addField("Q_RBGlobalSetting_eStartTo", box, within(box, {234, 197, 70, 21}), "1");
    follow(m_startLabel, m_startLine);
}

void QuickAddDialog::buildButtons() {
    m_add = addControl<QPushButton>("Q_bAdd", m_background,
                                    {kButtonsLeft, 7, kButtonsRight - kButtonsLeft, 23});
    m_close = addControl<QPushButton>("Q_bClose", m_background,
                                      {kButtonsLeft, 33, kButtonsRight - kButtonsLeft, 20});
    m_clear = addControl<QPushButton>("Q_bClear", m_background, {5, 258, 64, 20});
    connect(m_add, &QPushButton::clicked, this, &QuickAddDialog::onAddClicked);
    connect(m_close, &QPushButton::clicked, this, &QuickAddDialog::onCloseClicked);
    connect(m_clear, &QPushButton::clicked, this, &QuickAddDialog::onClearClicked);
}

// The dialog sees every key before the control that has the focus.
void QuickAddDialog::watchKeysOfAllControls() {
    installEventFilter(this);
    for (QWidget *control : findChildren<QWidget *>())
        control->installEventFilter(this);
}

void QuickAddDialog::follow(QWidget *leader, QWidget *control) {
    m_followers.push_back({leader, control, control->x(), control->width()});
}

// The design places assume a narrow font. Captions take the width their text needs; whatever
// follows them in a row moves right if it would otherwise be covered, and a field at the end
// of a row gives up width to stay inside its box. The type box grows to hold its two
// captions, and the buttons beside it narrow to make room.
void QuickAddDialog::fitCaptions() {
    for (QWidget *caption : findChildren<QWidget *>()) {
        if (qobject_cast<QLabel *>(caption) || qobject_cast<QRadioButton *>(caption))
            caption->resize(caption->sizeHint().width(), caption->height());
    }
    for (const Follower &follower : m_followers) {
        const int leaderRight = follower.leader->x() + follower.leader->width();
        const int left = std::max(follower.designLeft, leaderRight + kRowGap);
        const int room = follower.control->parentWidget()->width() - kBoxInnerMargin - left;
        const int width = qobject_cast<QLineEdit *>(follower.control)
                              ? std::min(follower.designWidth, room)
                              : follower.control->width();
        follower.control->setGeometry(left, follower.control->y(), width,
                                      follower.control->height());
    }

    const int typeBoxWidth = std::max(
        kTypeBoxPlace.width(), m_typeListText->x() + m_typeListText->width() + kBoxInnerMargin);
    m_typeBox->resize(typeBoxWidth, m_typeBox->height());
    const int buttonsLeft = std::max(kButtonsLeft, m_typeBox->x() + typeBoxWidth + kRowGap);
    for (QPushButton *button : {m_add, m_close})
        button->setGeometry(buttonsLeft, button->y(), kButtonsRight - buttonsLeft,
                            button->height());
}

void QuickAddDialog::setLanguage(InterfaceLanguage language) {
    m_language = language;
    const QuickAddCaptions &captions = quickAddCaptions(language);
    m_typeBox->setTitle(captions.Q_GBType);
    m_typeCounter->setText(captions.Q_GBTypeCounter);
    m_typeListText->setText(captions.Q_GBTypeListText);
    m_add->setText(captions.Q_bAdd);
    m_close->setText(captions.Q_bClose);
    m_clear->setText(captions.Q_bClear);
    m_counterBox->setTitle(captions.Q_GBCounter);
    m_fromLabel->setText(captions.Q_GBCounter_lFrom);
    for (Follower &follower : m_followers) {
        if (follower.control == m_from)
            follower.designLeft = captions.fromFieldLeft - m_counterBox->x();
    }
    m_toLabel->setText(captions.Q_GBCounter_lTo);
    m_stepLabel->setText(captions.Q_GBCounter_lStep);
    m_digitsLabel->setText(captions.Q_GBCounter_lDigits);
    m_repeatLabel->setText(captions.Q_lRepeat);
    m_listBox->setTitle(captions.Q_GBListText);
    m_listText->setText(captions.listTextDefault);
    m_settingsBox->setTitle(captions.Q_RBGlobalSetting);
    for (int item = 0; item < kMarkCount; ++item)
        m_marks->button(item)->setText(captions.markItems.at(item));
    m_startLabel->setText(captions.Q_RBGlobalSetting_lStartTo);
    fitCaptions();
}

void QuickAddDialog::placeBeside(const QWidget &mainWindow) {
    move(quickAddPlace(mainWindow.frameGeometry(), mainWindow.size()));
}

void QuickAddDialog::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    placeBeside(*m_targets.templateEdit->window());
    m_savedCaret = caretOffset(*m_targets.templateEdit);
}

bool QuickAddDialog::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            handleKey(key);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QuickAddDialog::handleKey(int key) {
    if (key == Qt::Key_Escape)
        escape();
    else
        onAddClicked();
}

void QuickAddDialog::escape() {
    hide();
    focusTemplate();
    m_targets.templateEdit->setCursorPosition(m_savedCaret);
}

void QuickAddDialog::onCounterTypeClicked() {
    for (QLineEdit *field : {m_from, m_to, m_step, m_digits, m_repeat})
        field->setEnabled(true);
    m_listText->setEnabled(false);
}

void QuickAddDialog::onListTypeClicked() {
    for (QLineEdit *field : {m_from, m_to, m_step, m_digits, m_repeat})
        field->setEnabled(false);
    m_listText->setEnabled(true);
}

QString QuickAddDialog::markText() const {
    switch (m_marks->checkedId()) {
    case 0:
        return QStringLiteral("-");
    case 1:
        return QStringLiteral("+");
    case 2:
        return QStringLiteral("*");
    default:
        return {};
    }
}

// The fields go in as typed: the dialog builds text, it does not judge it.
QString QuickAddDialog::tagText() const {
    const QString opening = m_targets.startTagEdit->text() + QLatin1Char(':');
    const QString closing = QLatin1Char(']') + m_targets.endTagEdit->text();
    const QString mark = markText();
    if (m_typeCounter->isChecked()) {
        return opening + m_from->text() + QLatin1Char('|') + m_to->text() + QLatin1Char(',') +
               m_step->text() + QLatin1Char('[') + mark + QLatin1Char(',') + m_startLine->text() +
               QLatin1Char(',') + m_repeat->text() + QLatin1Char(',') + m_digits->text() + closing;
    }
    return opening + QStringLiteral("add(") + m_listText->text() + QStringLiteral(")[") + mark +
           QLatin1Char(',') + m_startLine->text() + closing;
}

void QuickAddDialog::onAddClicked() {
    QLineEdit &templateEdit = *m_targets.templateEdit;
    const QString tag = tagText();
    m_savedCaret = caretOffset(templateEdit);
    focusTemplate();
    QString text = templateEdit.text();
    const int at = std::min(m_savedCaret, int(text.size()));
    text.insert(at, tag);
    m_savedCaret = at + int(tag.size());
    templateEdit.setText(text);
    templateEdit.setCursorPosition(m_savedCaret);

    applyLineCountEstimate(templateEdit.text(), m_targets.startTagEdit->text(),
                           *m_targets.countEdit, templateEdit.window(), m_language);
    focusTemplate();
}

void QuickAddDialog::onClearClicked() {
    m_targets.templateEdit->clear();
}

void QuickAddDialog::onCloseClicked() {
    hide();
}

void QuickAddDialog::focusTemplate() {
    m_targets.templateEdit->activateWindow();
    m_targets.templateEdit->setFocus();
}
