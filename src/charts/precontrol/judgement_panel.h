// The small frame and label of the host form on which the pre-control chart shows its judgement.
#pragma once

#include <QString>

namespace spc {

class JudgementPanel {
 public:
  virtual ~JudgementPanel() = default;

  // In the host form's units.
  virtual void Resize(int height, int width) = 0;
  virtual void SetCaption(const QString& caption) = 0;
  // The frame first, then its label.
  virtual void Show() = 0;
};

}  // namespace spc
