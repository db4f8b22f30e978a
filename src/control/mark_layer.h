// The red circles that a user leaves on a panel while marking, drawn over the panel.
#pragma once

#include <QWidget>

#include <vector>

namespace spc {

class MarkLayer : public QWidget {
 public:
  // Covers `panel` and follows its size; the mouse passes through to the panel.
  MarkLayer(QWidget& panel, const char* name);

  void Add(QPoint centre);
  void Clear();
  int Count() const { return static_cast<int>(marks_.size()); }
  const std::vector<QPoint>& Marks() const { return marks_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<QPoint> marks_;
};

}  // namespace spc
