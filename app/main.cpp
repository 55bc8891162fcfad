// Entry point of the game: opens the window and runs the frame loop.
int main(int, char**) { return 0; }
