/*
 * Wraps a DrawingPanel in the jetui::ResultsDrawingViewer interface and installs a factory that
 * builds one such viewer per results window. Every interface call is passed straight to the panel.
 * The panel's Closed signal runs the caller's callback when one was given.
 */
#include "drawing/results_viewer.h"

#include <QObject>
#include <utility>

#include "drawing/component_drawings.h"
#include "drawing/drawing_panel.h"
#include "drawing/picture_box.h"
#include "jetui/results_drawing_viewer.h"

namespace drawing {

namespace {

class PanelViewer : public jetui::ResultsDrawingViewer {
 public:
  PanelViewer(QWidget* parent, std::function<void()> closed) : panel_(new DrawingPanel(parent, DrawingPanel::LegendPlace::kByWindow)) {
    // The lambda takes ownership of the moved callback and does nothing when it is empty. Because
    // the panel is the context object, Qt drops the connection when the panel is destroyed.
    QObject::connect(panel_, &DrawingPanel::Closed, panel_, [closed = std::move(closed)] {
      if (closed) closed();
    });
  }
  QWidget* Panel() override { return panel_; }
  QWidget* Picture() override { return panel_->Picture1; }
  QWidget* Legends() override { return panel_->Legends(); }
  bool PrepareComponent(const jetui::JetDocument& doc, Int16 Kind, Int16 Number, Int16 Metric) override {
    // The component is prepared into the model of the drawing the panel is showing.
    // PrepareComponentDrawing signals success by returning 0.
    return PrepareComponentDrawing(panel_->ShownDrawing().DrawingModel, doc, Kind, Number, Metric) == 0;
  }
  void OpenDrawing() override { panel_->OpenDrawing(); }
  void CloseViewer() override { panel_->CloseViewer(); }
  bool ViewerOpen() const override { return panel_->ViewerOpen(); }
  void ButtonClick(int Index) override { panel_->cmdDwgCtrl_Click(Index); }

 private:
  DrawingPanel* panel_;  // owned by its parent widget
};

}  // namespace

void RegisterResultsDrawingViewer() {
  jetui::SetResultsDrawingViewerFactory([](QWidget* parent, std::function<void()> closed) {
    return std::make_unique<PanelViewer>(parent, std::move(closed));
  });
}

}  // namespace drawing
