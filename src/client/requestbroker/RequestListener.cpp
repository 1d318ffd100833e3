/*
 * Defines the counter that numbers listeners, starting at 0.
 */
#include "client/requestbroker/RequestListener.h"

int RequestListener::nextListenerID = 0;
