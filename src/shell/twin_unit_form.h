#pragma once
// The twin-unit input form: the text boxes of an input window, most of them
// in pairs of a standard and a metric column. The form keeps which box is
// which, colours a box light green while it has the focus and white (or light
// red) when it is left, runs the window's check when the user leaves a box,
// and switches the column that is typed in when the units option changes.
// Enter and the arrow keys move between the boxes (the window's keyboard
// conventions). The window keeps what is its own: the fields the boxes
// show, their conversions, checks and help paragraphs.
#include <QComboBox>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/numbers.h"
#include "shell/document_window.h"
#include "shell/input_form.h"
#include "shell/kwindow.h"

class QEvent;
class QLineEdit;
class QTabWidget;
class QWidget;

namespace shell {

// A box of the form: the window's own kind of box and its row.
struct BoxId {
  int kind = 0;
  int index = 0;
};

class TwinUnitForm {
 public:
  // What the window does for its boxes.
  struct Handlers {
    // The box got the focus (after it turned green with its text selected):
    // the window shows the field's help paragraph.
    std::function<void(QLineEdit* box, BoxId id)> got_focus;
    // The user left the box: the window checks the value and colours the box.
    std::function<void(QLineEdit* box, BoxId id)> left;
    // The user changed the text (not the window writing it).
    std::function<void(BoxId id, const QString& text)> changed;
  };

  // How a box looks: a number box is as wide as a number; a plain box (a
  // search text) keeps its colours and selection as the platform has them.
  struct BoxLook {
    bool number = true;
    bool plain = false;
    int padding = 10;  // room beside the widest number, pixels
  };

  // Turns the keyboard conventions of `window` on.
  TwinUnitForm(KWindow* window, Handlers handlers);
  // The boxes' connections hold the form: it stays where it was made.
  TwinUnitForm(const TwinUnitForm&) = delete;
  TwinUnitForm& operator=(const TwinUnitForm&) = delete;

  // A new box named `name` in `parent`.
  QLineEdit* AddBox(BoxId id, const QString& name, QWidget* parent, BoxLook look);

  // The focus events of the boxes; the window passes every event of its
  // event filter. True when `watched` is one of the boxes.
  bool FilterFocus(QObject* watched, QEvent* event);
  // The box's id, when `watched` is one of the boxes.
  const BoxId* Find(const QObject* watched) const;

  // Writes the text into a box without it counting as an edit.
  void SetBoxText(QLineEdit* box, const std::string& text);
  // Every box (but the plain ones) shows its field in its plain state: white,
  // green for the box that has the focus, with nothing said about it.
  void ShowFields(const std::function<std::string(BoxId)>& field);
  // Every box (but the plain ones) shows its field; the colours, a red mark
  // among them, stay as they are.
  void ShowTexts(const std::function<std::string(BoxId)>& field);
  // Every box but the plain ones white.
  void WhitenBoxes();

  // Enables the boxes of `on` and disables those of `off`; the focus of a
  // box disabled here goes to its twin in `on`, without a leave check.
  void SwitchColumns(std::span<QLineEdit* const> on, std::span<QLineEdit* const> off);
  // Runs `move` (the window moving the focus itself) without leave checks.
  void Quietly(const std::function<void()>& move);
  // A refused value: the box turns light red with a beep, and `why` (the
  // window's message) is shown first, once for the text the box holds and
  // that reason: not again when the box is left as it stands, nor where
  // Explained says the user was told. An empty `why` shows nothing.
  void Refuse(QLineEdit* box, const std::string& why);
  // A value the box holds the focus for until it passes (FocusBack): `why`
  // is shown once for the text the box holds and that reason, not at every
  // attempt to leave the box; a value typed anew is explained anew.
  void HoldWithReason(QLineEdit* box, const std::string& why);
  // The user was told why the box's present text is refused (a refused
  // design command named it): leaving it as it stands says nothing more.
  void Explained(QLineEdit* box);
  // A box a refused design command named: explained, and marked (the box
  // that has the focus keeps its colour until it is left).
  void MarkNamed(QLineEdit* box);
  // Whether the box carries the mark of a refused value.
  static bool Marked(const QLineEdit* box);
  // Whether the box was refused for the text it holds (when left, or by a
  // design command) and not edited since. Such a box left as it stands is
  // judged again, an empty one too (which a box emptied by the user is not).
  bool RefusedAsItStands(const QLineEdit* box) const;
  // After SwitchColumns(on, off): a row marked in either column is judged
  // again as the column now enabled shows it (`refused(i)` for row i): that
  // box is marked while the value is refused (the reason counts as told),
  // and both are white once it passes; the box that has the focus keeps its
  // colour. Unmarked rows stay as they are.
  void CarryMarks(std::span<QLineEdit* const> on, std::span<QLineEdit* const> off,
                  const std::function<bool(std::size_t)>& refused);
  // After the focus has arrived where it was going: the box takes it back,
  // with its colour, selection and paragraph.
  void FocusBack(QLineEdit* box);
  // Whether the text is a number the input boxes take.
  static bool IsNumber(const std::string& text);

  // Each list of `infos` (its object name, the position of its record
  // field and its items) holds its items afresh.
  template <class Infos>
  void FillLists(const Infos& infos) {
    const bool was = updating;
    updating = true;
    for (const auto& info : infos)
      if (QComboBox* list = List(info.name)) {
        list->clear();
        for (std::string_view item : info.items) list->addItem(Q(item));
      }
    updating = was;
  }
  // Each list of `infos` (its object name and the position of its record
  // field) writes the selected index into the record `record` gives, then
  // runs `changed`; not while the window writes its controls.
  template <class Infos, class Record>
  void ConnectLists(const Infos& infos, std::function<Record&()> record, std::function<void()> changed) {
    for (const auto& info : infos) {
      QComboBox* list = List(info.name);
      if (!list) continue;
      platform::Int16 Record::*position = info.position;
      QObject::connect(list, &QComboBox::currentIndexChanged, window_,
                       [this, position, record, changed](int index) {
                         if (updating) return;
                         record().*position = static_cast<platform::Int16>(index);
                         changed();
                       });
    }
  }
  // Each list of `infos` selects the index its record field holds.
  template <class Infos, class Record>
  void ShowLists(const Infos& infos, const Record& record) {
    for (const auto& info : infos) {
      if (QComboBox* list = List(info.name)) list->setCurrentIndex(record.*info.position);
    }
  }

  // The window is writing its controls: no change handlers run.
  bool updating = false;

 private:
  QComboBox* List(std::string_view name) const;

  KWindow* window_;
  Handlers handlers_;
  QHash<const QObject*, BoxId> boxes_;
  QHash<const QObject*, bool> plain_;
  // What each box has said about the text it holds, until that text
  // changes: the reason shown, or that the user was told otherwise.
  struct Said {
    std::string why;
    bool told_otherwise = false;
  };
  QHash<const QObject*, Said> said_;
  // Shows `why` unless the box said it (or was explained) for its text.
  void TellOnce(QLineEdit* box, const std::string& why);
  bool quiet_ = false;  // the window moves the focus itself: no leave checks
};

// Colours a box with a palette colour (kFocusColour, ...) in its enabled
// look; a disabled box keeps the platform's disabled look.
void SetBackColour(QWidget* box, int palette_index);

// An input window on the twin-unit form: its pages in the tab strip
// SStabInput, the File menu, the design command and Help. The window gives
// its boxes' help paragraphs, checks and edits, and what preparing a page
// does.
class InputFormWindow : public CaseFileWindow {
  Q_OBJECT

 public:
  explicit InputFormWindow(Placement placement);

  QAction* mnuDesignSystem = nullptr;
  QTabWidget* SStabInput = nullptr;

  // Prepares the page in view (the focus to its first box).
  virtual void SStabInput_GotFocus() = 0;
  // The focus came onto the tab strip (`reason`). From the keyboard going
  // forward (Tab from the page's last field) the page in view is prepared,
  // which puts the focus in its first box; going backward (Shift+Tab or Up
  // from the first field) the focus goes on to the page's last field, so
  // the keys go round the page both ways. The page in view was prepared
  // when it was shown. A click on a tab prepares its page through the page
  // change.
  void TabStripGotFocus(Qt::FocusReason reason);
  // Shows page `index` and prepares it.
  void ShowPage(int index);
  // Selects page `index` without preparing it: nothing moves the focus.
  void SelectPageQuietly(int index);
  // After New: the first page, the focus in `first`.
  void StartNewCase(QLineEdit* first);
  // As the window opens (back from its results, or anew): the keys go to
  // a box at once. The focus goes to the box the help box describes (the
  // box that last had the focus) when it is on the page shown, else to the
  // first box of the page; nothing when a box of the page has it already.
  void FocusDescribedBox();
  // The Help command: as if F1 were pressed on the field in use.
  void mnuHelp_Click();
  virtual void mnuDesignSystem_Click() = 0;

 protected:
  using BoxId = shell::BoxId;
  // The handlers of the form's boxes (TwinUnitForm::Handlers).
  virtual void BoxGotFocus(QLineEdit* box, BoxId id) = 0;
  virtual void BoxLostFocus(QLineEdit* box, BoxId id) = 0;
  virtual void BoxChanged(BoxId id, const QString& text) = 0;

  // The tab strip with its pages, built in order.
  void MakePages(std::initializer_list<PageBuilder> pages);
  // The design command `caption` and Help on the menu bar.
  void AddDesignAndHelpItems(const char* caption);

  TwinUnitForm form_;

 private:
  QPointer<QLineEdit> described_box_;  // the box whose paragraph the help box shows
};

}  // namespace shell
