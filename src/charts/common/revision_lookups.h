// The chart engine's look-ups over a parameter's control-limit revisions, which a drawer needs
// while several revisions are shown. Each writes what it finds into the engine's revision window.
#pragma once

namespace spc {

class RevisionLookups {
 public:
  virtual ~RevisionLookups() = default;

  virtual bool CheckrepetativeCalc() = 0;
  virtual void GetRevisionLimitsForWindow() = 0;
  virtual void GetRevisionLimitsForSample(int count) = 0;
  virtual void GetRevisionLimitsForSampleRange(int from_sample, int to_sample) = 0;
};

}  // namespace spc
