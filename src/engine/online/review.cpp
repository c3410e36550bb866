/*
 * Numbers the review requests of a run from 1 and writes a ticket's number to the journal at
 * launch.
 */
#include "engine/online/review.h"

#include "engine/online/journal.h"
#include "engine/scene/engine.h"

namespace {

struct ReviewState {
    int requests = 0;
};

}  // namespace

std::optional<Review::Ticket> Review::Request() { return Ticket{++RunState<ReviewState>().requests}; }

void Review::Launch(Ticket ticket) { Journal::Record("review_request", {{"number", ticket.number}}); }
