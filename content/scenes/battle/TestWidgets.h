#pragma once
// The battle's test widgets, built in development builds only: a button that starts a round's
// selection without the side choice, a button that shows the side choice again (it shakes when
// tapped) and the empty opposing test spawner.

namespace content {

void BuildBattleTestWidgets();

}  // namespace content
