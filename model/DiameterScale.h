#pragma once
// The diameter scale commands: the model's drawn sizes doubled or halved.

class Plant;

namespace tv {

// Every element (both copies) grows or shrinks its radii, every support's size
// is doubled or halved and its symbol built again at that size, and the
// model's default pipe radius follows. The caller refreshes what is drawn.
void ScaleDiameters(Plant& model, bool up);

} // namespace tv
