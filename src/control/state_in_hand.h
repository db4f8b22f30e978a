// The engine's state for the library's own routines: a control's redraws of the engine it draws
// with, and the engine's members, which already run in their turn. A host reads the state and
// changes it through ChangeState, which waits as the engine's Set members do.
#pragma once

namespace spc {

class clsGeneralWeb;
struct ChartEngineState;

// Reaches inside the engine for the two below. A friend of the engine found by lookup in a host's
// code would let the host write the state, or the indices, in the middle of an action.
struct EngineInHand {
  static ChartEngineState& State(clsGeneralWeb& engine);
  static void WriteIndices(clsGeneralWeb& engine);
};

ChartEngineState& StateInHand(clsGeneralWeb& engine);

// UpdateJobParaForChart within a member of the engine that is already in its turn.
void WriteIndicesInTurn(clsGeneralWeb& engine);

}  // namespace spc
