#include "platform/dialog_frame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "platform/application.h"
#include "platform/help.h"
#include "resources/program_pictures.h"

namespace kal::platform {
namespace {

DialogRunner *g_installed = nullptr;

constexpr int kPressedPictureOffset = 3000;
constexpr int kNormalPictureOffset = 1000;

QString Q(const std::string &text) { return QString::fromStdString(text); }

// A button that is a picture: the normal one, and another while it is held
// down; a dotted frame shows the keyboard focus.
class PictureButton final : public QAbstractButton {
 public:
  PictureButton(const QImage &normal, const QImage &pressed, QWidget *parent)
      : QAbstractButton(parent), normal_(normal), pressed_(pressed.isNull() ? normal : pressed) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  }

  QSize sizeHint() const override {
    if (normal_.isNull()) return {24, 24};
    return normal_.deviceIndependentSize().toSize() + QSize(4, 4);
  }

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    const QImage &picture = isDown() ? pressed_ : normal_;
    if (picture.isNull()) {
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
      painter.drawText(rect(), Qt::AlignCenter, text());
    } else {
      const QSize size = picture.deviceIndependentSize().toSize();
      const QPoint at((width() - size.width()) / 2, (height() - size.height()) / 2);
      painter.drawImage(at, picture);
    }
    if (!isEnabled()) painter.fillRect(rect(), QColor(192, 192, 192, 128));
    if (hasFocus()) {
      QStyleOptionFocusRect option;
      option.initFrom(this);
      option.rect = rect().adjusted(1, 1, -1, -1);
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
  }

 private:
  QImage normal_, pressed_;
};

}  // namespace

DialogFrame::DialogFrame(QWidget *parent, std::string resourceName, const std::string &caption)
    : QDialog(parent), resourceName_(std::move(resourceName)) {
  setObjectName(Q(resourceName_));
  SetCaption(caption);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setSizeGripEnabled(false);
}

DialogFrame::~DialogFrame() = default;

std::string DialogFrame::Caption() const { return windowTitle().toStdString(); }

void DialogFrame::SetCaption(const std::string &caption) { setWindowTitle(Q(caption)); }

// ---------------------------------------------------------------------------
// Building

template <typename Widget>
Widget *DialogFrame::Register(int id, ControlKind kind, Widget *widget, int group) {
  widget->setObjectName(QString::number(id));
  if (controls_.count(id) == 0) creationOrder_.push_back(id);
  controls_[id] = {kind, widget, group};
  widget->installEventFilter(this);
  return widget;
}

QLabel *DialogFrame::AddStatic(int id, const std::string &text, Qt::Alignment alignment) {
  auto *label = new QLabel(Q(text), this);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(alignment);
  return Register(id, ControlKind::Static, label);
}

QLabel *DialogFrame::AddPicture(int id, const QImage &picture) {
  auto *label = new QLabel(this);
  label->setPixmap(QPixmap::fromImage(picture));
  label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return Register(id, ControlKind::Picture, label);
}

QPushButton *DialogFrame::AddButton(int id, const std::string &text) {
  auto *button = new QPushButton(Q(text), this);
  button->setAutoDefault(false);
  connect(button, &QPushButton::clicked, this, [this, id] { ButtonClicked(id); });
  return Register(id, ControlKind::Button, button);
}

QAbstractButton *DialogFrame::AddPictureButton(int id, const std::string &accessibleText) {
  const double ratio = devicePixelRatioF();
  auto *button = new PictureButton(ProgramBitmap(id + kNormalPictureOffset, ratio),
                                   ProgramBitmap(id + kPressedPictureOffset, ratio), this);
  button->setText(Q(accessibleText));
  button->setAccessibleName(Q(accessibleText));
  button->setToolTip(QString(Q(accessibleText)).remove('&'));
  connect(button, &QAbstractButton::clicked, this, [this, id] { ButtonClicked(id); });
  return Register(id, ControlKind::PictureButton, static_cast<QAbstractButton *>(button));
}

QCheckBox *DialogFrame::AddCheckBox(int id, const std::string &text) {
  auto *box = new QCheckBox(Q(text), this);
  connect(box, &QCheckBox::clicked, this, [this, id] { Notify(id); });
  return Register(id, ControlKind::CheckBox, box);
}

QRadioButton *DialogFrame::AddRadioButton(int id, const std::string &text, int group) {
  auto *radio = new QRadioButton(Q(text), this);
  QButtonGroup *&buttons = radioGroups_[group];
  if (buttons == nullptr) {
    buttons = new QButtonGroup(this);
    buttons->setExclusive(true);
  }
  buttons->addButton(radio, id);
  connect(radio, &QRadioButton::clicked, this, [this, id] { Notify(id); });
  return Register(id, ControlKind::Radio, radio, group);
}

QListWidget *DialogFrame::AddListBox(int id) {
  auto *list = new QListWidget(this);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(list, &QListWidget::currentRowChanged, this, [this, id](int) { Notify(id); });
  return Register(id, ControlKind::ListBox, list);
}

QComboBox *DialogFrame::AddDropDownList(int id) {
  auto *list = new QComboBox(this);
  list->setEditable(false);
  list->setMaxVisibleItems(12);
  connect(list, &QComboBox::currentIndexChanged, this, [this, id](int) { Notify(id); });
  return Register(id, ControlKind::DropDownList, list);
}

QLineEdit *DialogFrame::AddEdit(int id, int maxCharacters) {
  auto *edit = new QLineEdit(this);
  edit->setMaxLength(maxCharacters);
  connect(edit, &QLineEdit::textEdited, this, [this, id](const QString &) { Notify(id); });
  return Register(id, ControlKind::Edit, edit);
}

QGroupBox *DialogFrame::AddGroupBox(int id, const std::string &title) {
  return Register(id, ControlKind::GroupBox, new QGroupBox(Q(title), this));
}

QWidget *DialogFrame::AddCustom(int id, QWidget *widget) {
  if (widget->parent() == nullptr) widget->setParent(this);
  return Register(id, ControlKind::Custom, widget);
}

QHBoxLayout *DialogFrame::ButtonRow(const std::vector<std::pair<int, std::string>> &buttons) {
  auto *row = new QHBoxLayout;
  row->addStretch(1);
  for (const auto &[id, text] : buttons) row->addWidget(AddButton(id, text));
  return row;
}

QHBoxLayout *DialogFrame::CentredButtonRow(const std::vector<std::pair<int, std::string>> &buttons) {
  QHBoxLayout *row = ButtonRow(buttons);
  row->addStretch(1);
  return row;
}

void DialogFrame::SetDefaultButton(int id) {
  for (const auto &[number, entry] : controls_) {
    if (auto *button = qobject_cast<QPushButton *>(entry.widget)) button->setDefault(number == id);
  }
  defaultButton_ = id;
}

void DialogFrame::OnCommand(int id, std::function<void()> handler) { handlers_[id] = std::move(handler); }

// ---------------------------------------------------------------------------
// Reading and setting

const DialogFrame::Entry *DialogFrame::Find(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : &it->second;
}

bool DialogFrame::Has(int id) const { return Find(id) != nullptr; }

ControlKind DialogFrame::Kind(int id) const {
  const Entry *entry = Find(id);
  return entry != nullptr ? entry->kind : ControlKind::Custom;
}

QWidget *DialogFrame::Control(int id) const {
  const Entry *entry = Find(id);
  return entry != nullptr ? entry->widget : nullptr;
}

std::vector<int> DialogFrame::Controls() const {
  std::vector<int> ids = TabOrder();
  for (int id : creationOrder_) {
    if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
  }
  return ids;
}

std::vector<int> DialogFrame::TabOrder() const {
  std::vector<int> ids;
  QWidget *first = nullptr;
  for (int id : creationOrder_) {
    QWidget *w = Control(id);
    if ((w->focusPolicy() & Qt::TabFocus) != 0) {
      first = w;
      break;
    }
  }
  if (first == nullptr) return ids;
  QWidget *w = first;
  do {
    const QString name = w->objectName();
    bool isNumber = false;
    const int id = name.toInt(&isNumber);
    if (isNumber && Control(id) == w && (w->focusPolicy() & Qt::TabFocus) != 0) ids.push_back(id);
    w = w->nextInFocusChain();
  } while (w != first && w != nullptr);
  return ids;
}

std::string DialogFrame::Text(int id) const {
  const Entry *entry = Find(id);
  if (entry == nullptr) return {};
  QWidget *w = entry->widget;
  if (auto *label = qobject_cast<QLabel *>(w)) return label->text().toStdString();
  if (auto *button = qobject_cast<QAbstractButton *>(w)) return button->text().toStdString();
  if (auto *edit = qobject_cast<QLineEdit *>(w)) return edit->text().toStdString();
  if (auto *group = qobject_cast<QGroupBox *>(w)) return group->title().toStdString();
  if (auto *list = qobject_cast<QListWidget *>(w)) {
    const QListWidgetItem *item = list->currentItem();
    return item != nullptr ? item->text().toStdString() : std::string();
  }
  if (auto *list = qobject_cast<QComboBox *>(w)) return list->currentIndex() < 0 ? "" : list->currentText().toStdString();
  return w->windowTitle().toStdString();
}

void DialogFrame::SetText(int id, const std::string &text) {
  const Entry *entry = Find(id);
  if (entry == nullptr) return;
  QWidget *w = entry->widget;
  ++silent_;
  if (auto *label = qobject_cast<QLabel *>(w)) label->setText(Q(text));
  else if (auto *button = qobject_cast<QAbstractButton *>(w)) button->setText(Q(text));
  else if (auto *edit = qobject_cast<QLineEdit *>(w)) edit->setText(Q(text));
  else if (auto *group = qobject_cast<QGroupBox *>(w)) group->setTitle(Q(text));
  else if (auto *list = qobject_cast<QListWidget *>(w)) {
    const auto found = list->findItems(Q(text), Qt::MatchExactly);
    if (!found.isEmpty()) list->setCurrentItem(found.front());
  } else if (auto *list = qobject_cast<QComboBox *>(w)) {
    const int index = list->findText(Q(text), Qt::MatchExactly);
    if (index >= 0) list->setCurrentIndex(index);
  } else {
    w->setWindowTitle(Q(text));
  }
  --silent_;
}

bool DialogFrame::Checked(int id) const {
  const Entry *entry = Find(id);
  auto *button = entry != nullptr ? qobject_cast<QAbstractButton *>(entry->widget) : nullptr;
  return button != nullptr && button->isChecked();
}

void DialogFrame::SetChecked(int id, bool checked) {
  const Entry *entry = Find(id);
  auto *button = entry != nullptr ? qobject_cast<QAbstractButton *>(entry->widget) : nullptr;
  if (button == nullptr || !button->isCheckable()) return;
  if (entry->kind == ControlKind::Radio && !checked) {
    // An exclusive group does not let its checked button go by itself.
    QButtonGroup *group = radioGroups_.at(entry->group);
    group->setExclusive(false);
    button->setChecked(false);
    group->setExclusive(true);
    return;
  }
  button->setChecked(checked);
}

int DialogFrame::CheckedRadio(int group) const {
  auto it = radioGroups_.find(group);
  if (it == radioGroups_.end()) return 0;
  const int id = it->second->checkedId();
  return id < 0 ? 0 : id;
}

template <typename List>
List *DialogFrame::ListControl(int id) const {
  const Entry *entry = Find(id);
  return entry != nullptr ? qobject_cast<List *>(entry->widget) : nullptr;
}

std::vector<std::string> DialogFrame::Items(int id) const {
  std::vector<std::string> items;
  if (auto *list = ListControl<QListWidget>(id)) {
    for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
  } else if (auto *dropDown = ListControl<QComboBox>(id)) {
    for (int i = 0; i < dropDown->count(); ++i) items.push_back(dropDown->itemText(i).toStdString());
  }
  return items;
}

void DialogFrame::SetItems(int id, const std::vector<std::string> &items) {
  ++silent_;
  if (auto *list = ListControl<QListWidget>(id)) {
    list->clear();
    for (const std::string &item : items) list->addItem(Q(item));
    list->setCurrentRow(-1);
  } else if (auto *dropDown = ListControl<QComboBox>(id)) {
    dropDown->clear();
    for (const std::string &item : items) dropDown->addItem(Q(item));
    dropDown->setCurrentIndex(-1);
  }
  --silent_;
}

int DialogFrame::Selection(int id) const {
  if (auto *list = ListControl<QListWidget>(id)) return list->currentRow();
  if (auto *dropDown = ListControl<QComboBox>(id)) return dropDown->currentIndex();
  return -1;
}

void DialogFrame::SetSelection(int id, int index) {
  ++silent_;
  if (auto *list = ListControl<QListWidget>(id)) {
    list->setCurrentRow(index >= 0 && index < list->count() ? index : -1);
    if (QListWidgetItem *item = list->currentItem()) list->scrollToItem(item);
  } else if (auto *dropDown = ListControl<QComboBox>(id)) {
    dropDown->setCurrentIndex(index >= 0 && index < dropDown->count() ? index : -1);
  }
  --silent_;
}

bool DialogFrame::Enabled(int id) const {
  const Entry *entry = Find(id);
  return entry != nullptr && entry->widget->isEnabled();
}

void DialogFrame::SetEnabled(int id, bool enabled) {
  if (const Entry *entry = Find(id)) entry->widget->setEnabled(enabled);
}

bool DialogFrame::Visible(int id) const {
  const Entry *entry = Find(id);
  return entry != nullptr && !entry->widget->isHidden();
}

void DialogFrame::SetVisible(int id, bool visible) {
  if (const Entry *entry = Find(id)) entry->widget->setVisible(visible);
}

void DialogFrame::SetPicture(int id, const QImage &picture) {
  const Entry *entry = Find(id);
  if (auto *label = entry != nullptr ? qobject_cast<QLabel *>(entry->widget) : nullptr) {
    label->setPixmap(QPixmap::fromImage(picture));
  }
}

int DialogFrame::Focused() const {
  for (QWidget *w = focusWidget(); w != nullptr && w != this; w = w->parentWidget()) {
    bool isNumber = false;
    const int id = w->objectName().toInt(&isNumber);
    if (isNumber && Control(id) == w) return id;
  }
  return focused_;
}

void DialogFrame::Focus(int id) {
  const Entry *entry = Find(id);
  if (entry == nullptr) return;
  focused_ = id;
  entry->widget->setFocus(Qt::OtherFocusReason);
  if (auto *edit = qobject_cast<QLineEdit *>(entry->widget)) edit->selectAll();
}

// ---------------------------------------------------------------------------
// Acting

void DialogFrame::Notify(int id) {
  if (silent_ > 0) return;
  auto it = handlers_.find(id);
  if (it == handlers_.end()) return;
  // The handler may replace itself while it runs.
  const std::function<void()> handler = it->second;
  handler();
}

void DialogFrame::ButtonClicked(int id) {
  if (silent_ > 0) return;
  if (handlers_.count(id) != 0) {
    Notify(id);
    return;
  }
  switch (id) {
    case kIdOk:
      if (okCheck_ && !okCheck_()) return;
      EndDialog(kIdOk);
      break;
    case kIdCancel: EndDialog(kIdCancel); break;
    case kIdHelp: ShowHelp(); break;
    default: break;
  }
}

void DialogFrame::ShowHelp() {
  if (helpTopic_ != 0) HelpSystem::Current().ShowTopic(kProgramHelpFile, helpTopic_);
}

void DialogFrame::Press(int id) {
  const Entry *entry = Find(id);
  if (entry == nullptr) return;
  if (auto *button = qobject_cast<QAbstractButton *>(entry->widget)) button->click();
}

void DialogFrame::Select(int id, int index) {
  const Entry *entry = Find(id);
  if (entry == nullptr || (entry->kind != ControlKind::ListBox && entry->kind != ControlKind::DropDownList) ||
      !entry->widget->isEnabled())
    return;
  SetSelection(id, index);
  Notify(id);
}

void DialogFrame::Type(int id, const std::string &text) {
  const Entry *entry = Find(id);
  auto *edit = entry != nullptr ? qobject_cast<QLineEdit *>(entry->widget) : nullptr;
  if (edit == nullptr || !edit->isEnabled()) return;
  ++silent_;
  edit->setText(Q(text));  // cut to the length limit, as typing stops there
  --silent_;
  Notify(id);
}

void DialogFrame::EndDialog(int result) {
  ended_ = true;
  result_ = result;
  done(result);
}

int DialogFrame::Execute() {
  ended_ = false;
  result_ = kIdCancel;
  return DialogRunner::Current().Run(*this);
}

void DialogFrame::ShowModeless() {
  ended_ = false;
  setModal(false);
  PrepareToShow();
  show();
  raise();
}

void DialogFrame::PrepareToShow() {
  // A dialog is as large as its contents ask and no larger: the desktop
  // offers no resizing or maximising of it.
  if (layout() != nullptr) {
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
  }
  adjustSize();
  OrderTabsByPosition();
}

void DialogFrame::OrderTabsByPosition() {
  if (layout() != nullptr) layout()->activate();
  struct Placed {
    QWidget *widget;
    QRect rect;
  };
  std::vector<Placed> placed;
  for (int id : creationOrder_) {
    QWidget *w = Control(id);
    if ((w->focusPolicy() & Qt::TabFocus) == 0) continue;
    placed.push_back({w, QRect(w->mapTo(this, QPoint(0, 0)), w->size())});
  }
  // Lines first: a control whose middle lies within the height of a line's
  // first control stands on that line; each line then runs left to right.
  std::ranges::stable_sort(placed, {}, [](const Placed &p) { return p.rect.center().y(); });
  std::vector<std::vector<Placed>> lines;
  for (const Placed &p : placed) {
    if (lines.empty() || p.rect.center().y() > lines.back().front().rect.bottom()) lines.emplace_back();
    lines.back().push_back(p);
  }
  QWidget *previous = nullptr;
  for (auto &line : lines) {
    std::ranges::stable_sort(line, {}, [](const Placed &p) { return p.rect.left(); });
    for (const Placed &p : line) {
      if (previous != nullptr) setTabOrder(previous, p.widget);
      previous = p.widget;
    }
  }
}

void DialogFrame::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    if (Has(kIdCancel) && Enabled(kIdCancel)) ButtonClicked(kIdCancel);
    else EndDialog(kIdCancel);
    return;
  }
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier && helpTopic_ != 0) {
    event->accept();
    ShowHelp();
    return;
  }
  QDialog::keyPressEvent(event);
}

void DialogFrame::closeEvent(QCloseEvent *event) {
  // The frame's close box answers as Cancel does.
  if (!ended_) {
    event->ignore();
    if (Has(kIdCancel) && Enabled(kIdCancel)) ButtonClicked(kIdCancel);
    else EndDialog(kIdCancel);
    return;
  }
  QDialog::closeEvent(event);
}

bool DialogFrame::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::FocusIn) {
    bool isNumber = false;
    const int id = watched->objectName().toInt(&isNumber);
    if (isNumber && Control(id) == watched) focused_ = id;
  }
  return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Runners

DialogRunner &DialogRunner::Current() {
  if (g_installed != nullptr) return *g_installed;
  static DesktopDialogRunner desktop;
  static HeadlessDialogRunner headless;
  if (RunningHeadless()) return headless;
  return desktop;
}

DialogRunner *DialogRunner::Install(DialogRunner *runner) {
  DialogRunner *previous = g_installed;
  g_installed = runner;
  return previous;
}

int DesktopDialogRunner::Run(DialogFrame &dialog) {
  dialog.setModal(true);
  dialog.PrepareToShow();
  dialog.exec();
  return dialog.Result();
}

int HeadlessDialogRunner::Run(DialogFrame &dialog) {
  Trace("dialog \"" + dialog.ResourceName() + "\" cancelled: nothing can be seen");
  dialog.EndDialog(kIdCancel);
  return kIdCancel;
}

void FakeDialogRunner::Expect(const std::string &resourceName, Script script) {
  scripts_[resourceName].push_back(std::move(script));
}

int FakeDialogRunner::Run(DialogFrame &dialog) {
  dialog.PrepareToShow();
  dialog.show();
  const std::size_t index = runs.size();
  runs.push_back({dialog.ResourceName(), dialog.Caption(), kIdCancel});
  std::deque<Script> *queue = nullptr;
  if (auto it = scripts_.find(dialog.ResourceName()); it != scripts_.end() && !it->second.empty()) {
    queue = &it->second;
  } else if (auto any = scripts_.find(""); any != scripts_.end() && !any->second.empty()) {
    queue = &any->second;
  }
  if (queue != nullptr) {
    Script script = std::move(queue->front());
    queue->pop_front();
    script(dialog);
  }
  if (!dialog.Ended()) dialog.EndDialog(kIdCancel);
  dialog.hide();
  runs[index].result = dialog.Result();
  return dialog.Result();
}

std::vector<std::string> FakeDialogRunner::Names() const {
  std::vector<std::string> names;
  for (const Record &run : runs) names.push_back(run.resourceName);
  return names;
}

}  // namespace kal::platform
