#pragma once
// What of the full state each component file holds, to check that reading a component file
// changes nothing else.

#include "persistence/component.h"
#include "persistence/state_image.h"

// The members of `from` that the component's file holds replace those of `into` (the full state
// holds them all); `from` is left with what `into` had there.
void TakeComponentPart(Component component, CStateImage& from, CStateImage& into);
