# The game's window in a virtual X display, for the scripts that run inside it.

# Prints the id of the game's window once it is open (within 30 seconds); nothing if it is not.
wait_for_window() {
    local window="" i
    for i in $(seq 1 300); do
        window=$(xdotool search --name "^Quelvar$" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    echo "$window"
}

# Presses Escape, up to five times, until the game with process id $1 has ended; false if it
# still runs.
escape_until_ended() {
    local i
    for i in 1 2 3 4 5; do
        kill -0 "$1" 2>/dev/null || return 0
        xdotool keydown Escape; sleep 0.2; xdotool keyup Escape; sleep 0.5
    done
    ! kill -0 "$1" 2>/dev/null
}
