#include "quick_add_dialog.h"

#include "ui_quick_add_dialog.h"

#include "interface_translation.h"
#include "line_count_action.h"
#include "typed_texts.h"
#include "window_fonts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <iterator>

namespace tally::app {

namespace {

// The caret of a line edit as the start of its selection, so a tag never replaces selected
// text.
int caretOffset(const QLineEdit &edit) {
    return edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
}

// The kind list's items in order.
enum Kind { Number, Date, Time, Expression };

// What the fields of each kind show when it is chosen: a small example that runs as it stands.
struct KindExample {
    const char *from;
    const char *to;
    const char *step;
    const char *text;
};

const KindExample kKindExamples[] = {
    {"1", "20", "1", ""},
    {"2026-01-31", "2026-12-31", "1m", "dd.MM.yyyy"},
    {"08:00", "18:00", "30min", "HH:mm"},
    {"1", "20", "1", "v*v"},
};

// The format list's items in order: the letter each one ends the zeros field with.
const char *const kFormatLetters[] = {"", "x", "X", "o", "b", "a", "A", "r", "R", "d"};

} // namespace

QPoint quickAddPlace(const QPoint &clientTopLeft, int uncoveredBottom) {
    return {clientTopLeft.x() + 9, uncoveredBottom + 4};
}

QuickAddDialog::QuickAddDialog(const QuickAddTargets &targets, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      ui(std::make_unique<Ui::QuickAddDialog>()), m_targets(targets) {
    ui->setupUi(this);
    growWithFont(*this);
    rememberDefaultTexts(*this);
    layout()->setSizeConstraint(QLayout::SetFixedSize); // as the form lays it out
    setFont(windowFont()); // a window of its own does not take the main window's font
    layOutNow();

    m_marks = new QButtonGroup(this);
    m_marks->addButton(ui->Q_RBGlobalSetting_rbNotRepeat, 0);
    m_marks->addButton(ui->Q_RBGlobalSetting_rbRepeat, 1);
    m_marks->addButton(ui->Q_RBGlobalSetting_rbInversion, 2);
    connectControls();
    watchKeysOfAllControls();
}

QuickAddDialog::~QuickAddDialog() = default;

QPushButton *QuickAddDialog::addButton() const {
    return ui->Q_bAdd;
}

void QuickAddDialog::connectControls() {
    connect(ui->Q_GBTypeCounter, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            setCounterFieldsEnabled(true);
    });
    connect(ui->Q_GBTypeListText, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            setCounterFieldsEnabled(false);
    });
    connect(ui->Q_GBCounter_cbKind, &QComboBox::currentIndexChanged, this, [this](int kind) {
        showKindExample(kind);
        setCounterFieldsEnabled(ui->Q_GBTypeCounter->isChecked());
    });
    connect(ui->Q_GBListText_cbNamed, &QComboBox::currentIndexChanged, this,
            [this] { setCounterFieldsEnabled(ui->Q_GBTypeCounter->isChecked()); });
    connect(ui->Q_bAdd, &QPushButton::clicked, this, &QuickAddDialog::onAddClicked);
    connect(ui->Q_bClose, &QPushButton::clicked, this, &QuickAddDialog::onCloseClicked);
    connect(ui->Q_bClear, &QPushButton::clicked, this, &QuickAddDialog::onClearClicked);
}

// The dialog sees every key before the control that has the focus.
void QuickAddDialog::watchKeysOfAllControls() {
    installEventFilter(this);
    for (QWidget *control : findChildren<QWidget *>())
        control->installEventFilter(this);
}

// Laid out at once rather than at the next show, outer layouts first: the places are known
// from the start and right after a language change.
void QuickAddDialog::layOutNow() {
    QList<QWidget *> containers{this};
    containers += findChildren<QWidget *>();
    for (QWidget *container : containers)
        if (QLayout *rows = container->layout())
            rows->activate();
}

void QuickAddDialog::setLanguage(InterfaceLanguage language) {
    installLanguage(language);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(this, &change);
}

// A language change rewrites the captions and the list's default text.
void QuickAddDialog::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateKeepingTypedTexts(*this, [this] { ui->retranslateUi(this); });
        layOutNow();
    }
    QWidget::changeEvent(event);
}

// Below the fields rather than over them: Add writes its estimate into the count field,
// which must stay in sight.
void QuickAddDialog::placeBeside(const QWidget &mainWindow) {
    const QWidget *panel = m_targets.fieldsPanel ? m_targets.fieldsPanel : m_targets.countEdit;
    const int uncoveredBottom = panel->mapToGlobal(QPoint(0, panel->height())).y();
    move(quickAddPlace(mainWindow.mapToGlobal(QPoint(0, 0)), uncoveredBottom));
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

// The fields of the chosen type and kind take input, the others wait: a date or a time is
// written by its pattern, not by zeros and a notation.
void QuickAddDialog::setCounterFieldsEnabled(bool counter) {
    const int kind = ui->Q_GBCounter_cbKind->currentIndex();
    const bool numbers = kind == Number || kind == Expression;
    for (QLineEdit *field :
         {ui->Q_GBCounter_eFrom, ui->Q_GBCounter_eTo, ui->Q_GBCounter_eStep, ui->Q_eRepeat})
        field->setEnabled(counter);
    ui->Q_GBCounter_cbKind->setEnabled(counter);
    ui->Q_GBCounter_eDigits->setEnabled(counter && numbers);
    ui->Q_GBCounter_cbFormat->setEnabled(counter && numbers);
    ui->Q_GBCounter_eText->setEnabled(counter && kind != Number);
    ui->Q_GBListText_cbNamed->setEnabled(!counter);
    ui->Q_GBListText_eText->setEnabled(!counter && ui->Q_GBListText_cbNamed->currentIndex() == 0);
}

void QuickAddDialog::showKindExample(int kind) {
    if (kind < 0 || kind >= int(std::size(kKindExamples)))
        return;
    const KindExample &example = kKindExamples[kind];
    ui->Q_GBCounter_eFrom->setText(QString::fromUtf8(example.from));
    ui->Q_GBCounter_eTo->setText(QString::fromUtf8(example.to));
    ui->Q_GBCounter_eStep->setText(QString::fromUtf8(example.step));
    ui->Q_GBCounter_eText->setText(QString::fromUtf8(example.text));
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
    if (ui->Q_GBTypeCounter->isChecked())
        return opening + counterTagText(mark) + closing;
    const int named = ui->Q_GBListText_cbNamed->currentIndex();
    const QString list = named > 0
                             ? QStringLiteral("list(") + ui->Q_GBListText_cbNamed->itemText(named)
                             : QStringLiteral("add(") + ui->Q_GBListText_eText->text();
    return opening + list + QStringLiteral(")[") + mark + QLatin1Char(',') +
           ui->Q_RBGlobalSetting_eStartTo->text() + closing;
}

// From the body to the last field of the block, without the block's "]": a number counter
// as the fields read, the other kinds with their kind word around the range.
QString QuickAddDialog::counterTagText(const QString &mark) const {
    const QString range = ui->Q_GBCounter_eFrom->text() + QLatin1Char('|') +
                          ui->Q_GBCounter_eTo->text() + QLatin1Char(',') +
                          ui->Q_GBCounter_eStep->text();
    const QString block = QLatin1Char('[') + mark + QLatin1Char(',') +
                          ui->Q_RBGlobalSetting_eStartTo->text() + QLatin1Char(',') +
                          ui->Q_eRepeat->text() + QLatin1Char(',');
    const QString text = ui->Q_GBCounter_eText->text();
    switch (ui->Q_GBCounter_cbKind->currentIndex()) {
    case Date:
        return QStringLiteral("date(") + range + QLatin1Char(')') + block + text;
    case Time:
        return QStringLiteral("time(") + range + QLatin1Char(')') + block + text;
    case Expression:
        return QStringLiteral("expr(") + range + QLatin1Char(';') + text + QLatin1Char(')') +
               block + zerosText();
    default:
        return range + block + zerosText();
    }
}

// The digits as typed, then the chosen format's letter.
QString QuickAddDialog::zerosText() const {
    const int format =
        std::clamp(ui->Q_GBCounter_cbFormat->currentIndex(), 0, int(std::size(kFormatLetters)) - 1);
    return ui->Q_GBCounter_eDigits->text() + QLatin1String(kFormatLetters[format]);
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
                           m_targets.endTagEdit->text(), *m_targets.countEdit,
                           templateEdit.window(), installedLanguage());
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

} // namespace tally::app
