// The frame every dialog of the program is built on.
//
// A dialog is a DialogFrame with numbered controls: the dialog's builder
// makes each control with one of the Add... calls and puts it into a Qt
// layout of its own; afterwards the program and the tests read and set the
// controls by their numbers, press buttons by number and watch the result
// code the dialog ends with.  The frame supplies what every dialog shares:
//
//  - the modal run through DialogRunner::Current() (the desktop's modal
//    loop; a fake that runs a test's script instead; without a display a
//    runner that cancels at once), giving the result code: kIdOk 1,
//    kIdCancel 2, kIdPrint 12, or any other number a button ends it with;
//  - Enter for the default button and Esc for Cancel (2);
//  - a Help button (kIdHelp 998) that opens the dialog's help topic;
//  - picture buttons: button N shows the program's pictures N + 1000 and,
//    while held down, N + 3000, drawn for the screen's device pixel ratio;
//  - radio buttons in exclusive groups, check boxes, list boxes and
//    drop-down lists, edit fields with a length limit, static texts,
//    pictures and group boxes;
//  - the tab order of the controls from top to bottom (left to right on a
//    line) as they are laid out.
//
// Notifications: OnCommand(id, f) runs f when the user clicks button,
// check box or radio button `id`, changes the selection of list box or
// drop-down list `id` or edits the text of edit field `id`.  Press, Select and Type do the
// same as the user would, for tests and for the program itself; the Set...
// calls change a control silently, as a program filling in its dialog.
#pragma once

#include <QDialog>
#include <QImage>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kal::platform {

inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdPrint = 12;
inline constexpr int kIdHelp = 998;

enum class ControlKind {
  Static,
  Picture,
  Button,
  PictureButton,
  CheckBox,
  Radio,
  ListBox,
  DropDownList,
  Edit,
  GroupBox,
  Custom
};

class DialogFrame : public QDialog {
  Q_OBJECT

 public:
  // `resourceName` names the dialog ("ASTRO_DETAILS"); runners and tests
  // know it by that name.
  DialogFrame(QWidget *parent, std::string resourceName, const std::string &caption);
  ~DialogFrame() override;

  const std::string &ResourceName() const { return resourceName_; }
  std::string Caption() const;
  void SetCaption(const std::string &caption);

  // --- Building: each call makes control `id` (unique in the dialog) and
  // hands it back for the builder's layout.
  QLabel *AddStatic(int id, const std::string &text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
  // A picture at its size without regard to its device pixel ratio: give
  // it the drawing for the dialog's ratio, ProgramBitmap(name,
  // devicePixelRatioF()), so that a HiDPI screen shows it sharp.
  QLabel *AddPicture(int id, const QImage &picture);
  // A push button.  Buttons 1 (OK) and 2 (Cancel) end the dialog unless a
  // handler is set; OK first asks the OK check (SetOkCheck).  Button 998
  // opens the help topic.  Other buttons do what their handler does.
  QPushButton *AddButton(int id, const std::string &text);
  // A button showing pictures id + 1000 and id + 3000; `accessibleText`
  // names it for screen readers and tooltips.
  QAbstractButton *AddPictureButton(int id, const std::string &accessibleText);
  QCheckBox *AddCheckBox(int id, const std::string &text);
  // Radio buttons with the same `group` exclude one another.
  QRadioButton *AddRadioButton(int id, const std::string &text, int group);
  QListWidget *AddListBox(int id);
  // A list that opens below its line; it reads and sets as a list box does
  // (Items, Selection, Select, Text of the chosen item).
  QComboBox *AddDropDownList(int id);
  // An edit field holding at most `maxCharacters` characters.
  QLineEdit *AddEdit(int id, int maxCharacters);
  QGroupBox *AddGroupBox(int id, const std::string &title);
  // A control of the dialog's own (a drawn picture), known by number.
  QWidget *AddCustom(int id, QWidget *widget);
  // A row of the given buttons made with AddButton, right-aligned, in that
  // order (OK, Cancel, Print, Help ...).
  QHBoxLayout *ButtonRow(const std::vector<std::pair<int, std::string>> &buttons);
  // The same row in the middle of the dialog's width.
  QHBoxLayout *CentredButtonRow(const std::vector<std::pair<int, std::string>> &buttons);

  void SetDefaultButton(int id);
  int DefaultButton() const { return defaultButton_; }
  // The help topic that button 998 opens; 0 for none.
  void SetHelpTopic(int topic) { helpTopic_ = topic; }
  int HelpTopic() const { return helpTopic_; }
  // Asked when OK is pressed; false keeps the dialog open (it has shown
  // its message and focused the control at fault).
  void SetOkCheck(std::function<bool()> check) { okCheck_ = std::move(check); }
  void OnCommand(int id, std::function<void()> handler);

  // --- Reading and setting controls by number.
  bool Has(int id) const;
  ControlKind Kind(int id) const;
  // The numbered controls in tab order (those that take the focus), then
  // the others in the order they were made.
  std::vector<int> Controls() const;
  std::vector<int> TabOrder() const;

  // Static text, button or check box label, group title, edit text; for a
  // list box or drop-down list the selected item's text.
  std::string Text(int id) const;
  void SetText(int id, const std::string &text);
  bool Checked(int id) const;
  void SetChecked(int id, bool checked);
  // The checked radio button of `group`, 0 for none.
  int CheckedRadio(int group) const;
  std::vector<std::string> Items(int id) const;
  void SetItems(int id, const std::vector<std::string> &items);
  int Selection(int id) const;  // -1 for none
  void SetSelection(int id, int index);
  bool Enabled(int id) const;
  void SetEnabled(int id, bool enabled);
  bool Visible(int id) const;
  void SetVisible(int id, bool visible);
  void SetPicture(int id, const QImage &picture);
  QWidget *Control(int id) const;

  // The control with the keyboard focus (0 for none), and moving it.
  int Focused() const;
  void Focus(int id);

  // --- Acting as the user.
  // Clicks button, check box or radio button `id` (a disabled one does
  // nothing).
  void Press(int id);
  // Chooses item `index` of list box `id` and tells its handler.
  void Select(int id, int index);
  // Replaces the text of edit field `id` as typing would (limit included)
  // and tells its handler.
  void Type(int id, const std::string &text);

  // Ends a modal run with `result`, or hides a modeless dialog.
  void EndDialog(int result);
  bool Ended() const { return ended_; }
  int Result() const { return result_; }

  // Runs the dialog modally through the installed runner; the result code.
  int Execute();
  // Shows the dialog without waiting (the status box of a long task).
  void ShowModeless();

  // Fixes the dialog's size to what its layout asks and puts the tab order
  // from top to bottom as the controls then lie; the runners call it before
  // the dialog is shown.
  void PrepareToShow();
  void OrderTabsByPosition();

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  struct Entry {
    ControlKind kind;
    QWidget *widget;
    int group = 0;
  };

  template <typename Widget>
  Widget *Register(int id, ControlKind kind, Widget *widget, int group = 0);
  const Entry *Find(int id) const;
  // List box or drop-down list `id` as that kind of widget; null otherwise.
  template <typename List>
  List *ListControl(int id) const;
  void Notify(int id);
  void ButtonClicked(int id);
  void ShowHelp();

  std::string resourceName_;
  std::map<int, Entry> controls_;
  std::vector<int> creationOrder_;
  std::map<int, QButtonGroup *> radioGroups_;
  std::map<int, std::function<void()>> handlers_;
  std::function<bool()> okCheck_;
  int defaultButton_ = 0;
  int helpTopic_ = 0;
  int focused_ = 0;
  int silent_ = 0;  // set while a Set... call changes a control: no notification
  bool ended_ = false;
  int result_ = kIdCancel;
};

// Runs modal dialogs.  The desktop runner shows the dialog and waits; tests
// install FakeDialogRunner.
class DialogRunner {
 public:
  virtual ~DialogRunner() = default;
  virtual int Run(DialogFrame &dialog) = 0;

  // The installed runner; by default the desktop one, or, when nothing can
  // be seen (offscreen platform), one that writes the dialog's name to
  // standard error and cancels it.
  static DialogRunner &Current();
  // Installs `runner` (not owned), returning the one it replaces; null
  // restores the default.
  static DialogRunner *Install(DialogRunner *runner);
};

class DesktopDialogRunner final : public DialogRunner {
 public:
  int Run(DialogFrame &dialog) override;
};

class HeadlessDialogRunner final : public DialogRunner {
 public:
  int Run(DialogFrame &dialog) override;
};

// Lays the dialog out and shows it (offscreen), then runs the script that
// waits for the next dialog of that resource name, or the one for any
// dialog; the result is the code the script ended the dialog with, Cancel
// when it did not end it.  Every run is recorded.
class FakeDialogRunner final : public DialogRunner {
 public:
  using Script = std::function<void(DialogFrame &)>;

  // Queues `script` for the next run of dialog `resourceName`; "" matches
  // any dialog without a queued script of its own.
  void Expect(const std::string &resourceName, Script script);
  int Run(DialogFrame &dialog) override;

  struct Record {
    std::string resourceName;
    std::string caption;
    int result = kIdCancel;
  };
  std::vector<Record> runs;
  // Resource names of the runs, in order.
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, std::deque<Script>> scripts_;
};

}  // namespace kal::platform
