#pragma once

#include <optional>

/// Asks the player to rate the game. There is no store here, so the request only reaches the journal.
namespace Review {

/// Allows one showing of the review dialogue.
struct Ticket {
    int number = 0;
};

/// Empty when the request fails.
std::optional<Ticket> Request();
void Launch(Ticket ticket);

}  // namespace Review
