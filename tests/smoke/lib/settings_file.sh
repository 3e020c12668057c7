# Writes a 166-byte settings file: the default unlocks and settings, with two switches and,
# optionally, which roster slots 0 to 13 can be picked (14 digits; default 11111111110000).
# Usage: write_settings FILE ARCADE_UNLOCKED(0|1) SIDE2_ON_KEYBOARD(0|1) [AVAILABLE]
write_settings() {
    local file=$1 arcade=$2 keyboard2=$3 available=${4:-11111111110000}
    local fighters="" i
    for ((i = 0; i < 14; i++)); do fighters="$fighters\x0${available:i:1}"; done
    local masks='\x08\0\0\0\x01\0\0\0\x02\0\0\0\x04\0\0\0\x10\0\0\0\x20\0\0\0\x40\0\0\0\x80\0\0\0'
    masks="$masks"'\0\x01\0\0\0\x02\0\0\0\x04\0\0\0\x08\0\0\0\x10\0\0\0\x20\0\0'
    local device2='\x01\0\0\0'
    [ "$keyboard2" = 1 ] && device2='\0\x10\0\0'
    {
        printf '\x01\x0'"$arcade"'\x01\x01\x01\x01\0\0\x01\0'
        printf "$fighters"
        printf '\0\0\0\0\0\0\0\0\0\0\0\0\0\0'
        printf '\x01\x01\x01\x01\x0a\0\0\0'
        printf '\0\x10\0\0'"$masks"
        printf "$device2$masks"
    } >"$file"
    [ "$(stat -c %s "$file")" -eq 166 ]
}
