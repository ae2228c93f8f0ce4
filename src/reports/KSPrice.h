#pragma once
// The pricing input window: the customer and inquiry data that the pricing
// documents carry (company name, user name, EG number, inquiry date, the
// shipment and certified-drawings lead times and the sales agent). Print
// Price in the results window opens it; Done returns to the results window
// and runs the pricing. Typing an EG number chooses the agent whose code it
// contains. The window is created on first use and afterwards only hidden
// and shown, so its entries stay for the next pricing run.
#include <QPointer>
#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "reports/agent_data.h"
#include "reports/pricing_run.h"
#include "shell/kwindow.h"
#include "shell/print_seam.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace jetui {
class JetDocument;
}

namespace reports {

class KSPrice : public shell::KWindow, public shell::PrintSeam {
  Q_OBJECT

 public:
  static constexpr const char* kCaption = "Kestrova pricing input";

  // Fills the lists and reads the agents from the installation in
  // `program_folder` (AgentPath.dta and the agent file it names).
  explicit KSPrice(const std::filesystem::path& program_folder);
  ~KSPrice() override;

  QGroupBox* Frame9 = nullptr;
  std::array<QLabel*, 4> lblKSPrice{};
  // 0 company name, 1 user name, 2 EG number, 3 date of the inquiry.
  std::array<QLineEdit*, 4> txtKSPrice{};
  QLabel* lblShip = nullptr;
  QComboBox* cmboShipment = nullptr;
  QLabel* lblDrawings = nullptr;
  QComboBox* cmboDrawings = nullptr;
  QLabel* lblAgent = nullptr;
  QComboBox* cmboAgent = nullptr;
  QPushButton* cmdDone = nullptr;

  // Reads the agent list (shows a message when it could not be read whole).
  void ReadAgentData();
  const AgentData& Agents() const { return agents_; }

  // What the pricing run takes from the window.
  PricingInputs Inputs() const;
  std::string AgentText() const;

  // Chooses the agent by the EG number box (as leaving the box does).
  void SelectAgentByEG();

  // Returns to the results window, then runs the pricing.
  void cmdDone_Click();

  // The design document the pricing prices: the one of the results window
  // that opened the window last (none before that).
  void SetDocument(jetui::JetDocument& doc) { document_ = &doc; }
  jetui::JetDocument* Document() const { return document_; }

  // The window Done and the close box return to (the results window that
  // opened this one; none: the window only hides).
  void SetReturnWindow(QWidget* window) { return_to_ = window; }

 protected:
  void FormActivate() override;
  void FormCloseRequest() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ReturnToResults();

  std::filesystem::path program_folder_;
  AgentData agents_;
  jetui::JetDocument* document_ = nullptr;
  QPointer<QWidget> return_to_;
};

// The pricing run of the window's design document with its entries, as the
// print command "Print Price" (the busy pointer, one error trap): the
// documents of the price level the window was given, each on the window's
// print device for the document's name (the printer, or a PDF in usrfiles
// when none is installed). At a level that prints nothing it does nothing.
// The user is told once, at the end, as by every print command: the note of
// an incomplete pricing, then a failure, then the files saved.
void PrintPricingOutput(KSPrice& window);

// The program's pricing window, created on first use and kept by the main
// window (none without one), pricing `doc`.
KSPrice* PricingWindow(jetui::JetDocument& doc);

}  // namespace reports
