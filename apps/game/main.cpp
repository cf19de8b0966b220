/*
 * Passes the command line unchanged to RunGame, whose result becomes the exit code.
 */
#include "client/app/Game.h"

int main(int argc, char** argv) {
    return zovu::client::RunGame(argc, argv);
}
