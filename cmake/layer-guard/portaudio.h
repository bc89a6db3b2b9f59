// A layer above the backends reached for the audio library: tones go through the sound
// service (services/Sound.h); only src/backends uses it.
#error "portaudio.h belongs to src/backends only: use the services (src/services)"
