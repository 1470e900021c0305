// The toolkit's colours on the front end's screens.
#pragma once

// The front-end schemes of the settings, for palette 2.
void ApplyFrontColours();
// The fixed colours of the credits and the group-finished screen, for palette 3.
void ApplyCreditsColours();
