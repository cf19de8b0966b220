/*
 * Announces each ball that starts through a shared signal, so that listeners need not know who
 * creates balls.
 */
#include "client/views/arenas/soccer/SoccerBall.h"

namespace zovu::client {

void SoccerBall::OnStart() {
    emit SoccerBallEvents::Instance().OnCreate(this);
}

}  // namespace zovu::client

#include "moc_SoccerBall.cpp"
