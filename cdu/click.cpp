// The controls' click: the module-wide click sound, played through the sound player.
#include "click.h"

#include "module_state.h"
#include "sound_player.h"

void PlayClick() {
    StartSound(ClickSoundHandle);
}
