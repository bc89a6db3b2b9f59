// A layer above the backends reached for the terminal library: the screen and the keyboard
// are the services' (services/Console.h, services/Keyboard.h); only src/backends uses it.
#error "ncursesw/ncurses.h belongs to src/backends only: use the services (src/services)"
