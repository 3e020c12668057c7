# The game's window in a virtual X display of the test's own.

# Starts a virtual X server for this test alone and points DISPLAY at it; the arguments go to
# the server (screen size, -fbdir). The server picks a free display number itself and names it
# once it listens, so two tests, or an X server already on the machine, never share one. True
# once the server answers (within 30 seconds), with its number in $display_number; otherwise
# it says what went wrong and stops the server. Call it from the script itself, not from $(...):
# the script must stay the server's parent to wait for it at the end.
start_virtual_display() {
    display_dir=$(mktemp -d)
    display_pid=""
    display_number=""
    display_status=""
    : >"$display_dir/number"
    Xvfb -displayfd 3 -noreset -nolisten tcp "$@" 3>"$display_dir/number" >"$display_dir/server.out" 2>&1 &
    display_pid=$!
    local deadline=$((SECONDS + 30))
    while [ $SECONDS -lt $deadline ]; do
        # The number is whole once its line has ended (read is false before that).
        if read -r display_number <"$display_dir/number" &&
            xdpyinfo -display ":$display_number" >/dev/null 2>&1; then
            export DISPLAY=":$display_number"
            return 0
        fi
        kill -0 "$display_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "the virtual X server did not answer:" >&2
    describe_virtual_display >&2
    stop_virtual_display
    return 1
}

# What the virtual X server is doing: whether it still runs or how it ended, its socket, and what
# it printed. For the failure report, beside what the game said.
describe_virtual_display() {
    [ -n "${display_pid:-}" ] || { echo "virtual X server: none started"; return 0; }
    local state="still runs"
    if ! kill -0 "$display_pid" 2>/dev/null; then
        if [ -z "${display_status:-}" ]; then
            display_status=0
            wait "$display_pid" 2>/dev/null || display_status=$?
        fi
        state="has ended with exit status $display_status"
    fi
    local socket="no display number named"
    if [ -n "$display_number" ]; then
        socket="/tmp/.X11-unix/X$display_number is missing"
        [ -S "/tmp/.X11-unix/X$display_number" ] && socket="/tmp/.X11-unix/X$display_number is there"
    fi
    echo "virtual X server (pid $display_pid, display :${display_number:-?}): $state; $socket; it said:"
    sed -e '$a\' "$display_dir/server.out" 2>/dev/null || true
}

# Stops the virtual X server and waits until it has ended (killing it after 10 seconds).
stop_virtual_display() {
    [ -n "${display_pid:-}" ] || return 0
    kill "$display_pid" 2>/dev/null || true
    local i
    for i in $(seq 1 100); do
        kill -0 "$display_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$display_pid" 2>/dev/null || true
    wait "$display_pid" 2>/dev/null || true
    display_pid=""
    rm -rf "$display_dir"
}

# Prints the id of the game's window once it is open (within two minutes: the sanitizer build on
# a busy machine is slow to start); nothing if it is not.
wait_for_window() {
    local window="" deadline=$((SECONDS + 120))
    while [ $SECONDS -lt $deadline ]; do
        window=$(xdotool search --name "^Quelvar$" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    echo "$window"
}

# Presses Escape until the game with process id $1 has ended, for up to 30 seconds (a busy
# machine can keep the game from its keys for a while); false if it still runs.
escape_until_ended() {
    local deadline=$((SECONDS + 30))
    while [ $SECONDS -lt $deadline ]; do
        kill -0 "$1" 2>/dev/null || return 0
        xdotool keydown Escape; sleep 0.2; xdotool keyup Escape; sleep 0.5
    done
    ! kill -0 "$1" 2>/dev/null
}
