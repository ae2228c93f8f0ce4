#pragma once
// A text box never narrower than its whole text. A line edit shows a text
// longer than itself scrolled to one end, and the tail of a large figure
// reads as a valid smaller number; this box's least and preferred widths
// follow each text it is given, and the layout (and with it the window)
// makes room, for a box of results without a bound on their length only as
// far as the window stays on the screen (KeepWindowOnScreen). The result
// boxes of the design and of the tools use it.
#include <QLineEdit>

namespace shell {

class WholeTextBox : public QLineEdit {
 public:
  // `least`: the narrowest the box becomes in a small window; `usual`: the
  // width it asks for while its text fits (0: the line edit's own for each).
  explicit WholeTextBox(QWidget* parent = nullptr, int least = 0, int usual = 0);

  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

  // The box width that shows the current text whole, in the box's font.
  int WholeTextWidth() const;
  // Keeps the box's window within the screen: the box widens for its text
  // only as far as the window, grown with it, stays within the free area
  // of its screen; beyond that its text scrolls (FitWholeTextBoxes). For the
  // boxes of results that have no bound on their length.
  void KeepWindowOnScreen();
  // Whether the box is narrower than its whole text because its window
  // has no more room on the screen (the text then scrolls in the box).
  bool Capped() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  friend void FitWholeTextBoxes(QWidget* window);
  // WholeTextWidth, kept until the text, font or style changes.
  int Whole() const;
  // The width the box asks for its text: the whole text's, up to the cap.
  int Wanted() const;

  int least_;
  int usual_;
  mutable int whole_ = -1;  // -1: not measured since the last change
  bool on_screen_ = false;  // KeepWindowOnScreen
  int cap_ = 0;             // 0: no cap
};

// The widths the whole-text boxes of `window` that keep it on the screen
// ask for: each its whole text, as long as the window, grown to them and to
// its other whole-text boxes, stays within the free area of its screen;
// what they need beyond that is taken off them (in the order of the
// window's children), and their texts scroll. Each such box runs it when
// its text changes.
void FitWholeTextBoxes(QWidget* window);

}  // namespace shell
