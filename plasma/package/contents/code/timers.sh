#!/bin/bash
# The running VaziVazor timers for the panel widget, one line each:
#   <bus name> TAB <1 for the instance behind the main name, else 0> TAB <its properties, as gdbus prints them>
# and last "digest <checksum of those lines>".
# With "wait DIGEST" it first waits, for at most five minutes, until a timer
# announces a change or an instance comes or goes; it answers at once when
# the timers already differ from DIGEST, so nothing is missed between two
# runs. Nothing here asks a timer anything while nothing changes: when the
# wait ends without news, the answer is the reading taken as it began (a
# counting timer's Value and ValueTime still give its count now).
MAIN=com.mirrowen.VaziVazor
OBJECT=/com/mirrowen/VaziVazor
WAIT_SECONDS=300
# Should the monitor end (the bus went away), the next look comes after this
# pause, not at once.
RETRY_SECONDS=10

bus_call() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method "org.freedesktop.DBus.$1" ${2:+"$2"} 2>/dev/null
}

owner_of() {
    bus_call GetNameOwner "$1" | sed -n "s/^('\(.*\)',)\$/\1/p"
}

snapshot() {
    local main_owner name owner properties
    main_owner=$(owner_of "$MAIN")
    for name in $(bus_call ListNames | grep -o "'$MAIN\.pid[0-9]*'" | tr -d "'" | sort); do
        owner=$(owner_of "$name")
        properties=$(gdbus call --session --dest "$name" --object-path "$OBJECT" \
            --method org.freedesktop.DBus.Properties.GetAll "$MAIN" 2>/dev/null) || continue
        printf '%s\t%s\t%s\n' "$name" "$([ -n "$owner" ] && [ "$owner" = "$main_owner" ] && echo 1 || echo 0)" \
            "$properties"
    done
}

# A checksum that stays while the timers only count on: a counting timer's
# value, text, moment and fraction change each second by themselves (a
# property read gives the count of that moment), so they are replaced by the
# moment its count was zero, which moves only when the count is changed.
digest() {
    local line rate value moment
    printf '%s\n' "$1" | while IFS= read -r line; do
        rate=$(sed -n "s/.*'Rate': <\(-\?[0-9]*\)>.*/\1/p" <<<"$line")
        if [ -n "$rate" ] && [ "$rate" != 0 ]; then
            value=$(sed -n "s/.*'Value': <uint32 \([0-9]*\)>.*/\1/p" <<<"$line")
            moment=$(sed -n "s/.*'ValueTime': <int64 \(-\?[0-9]*\)>.*/\1/p" <<<"$line")
            line=$(sed "s/'\(Value\|Text\|ValueTime\|Fraction\)': <[^>]*>//g" <<<"$line")
            printf '%s zero at %s\n' "$line" "$((${moment:-0} - rate * ${value:-0} * 1000))"
        else
            printf '%s\n' "$line"
        fi
    done | md5sum | cut -d' ' -f1
}

timers=""
if [ "$1" = wait ]; then
    folder=$(mktemp -d) || exit 1
    trap 'kill "$monitor" 2>/dev/null; rm -rf "$folder"' EXIT
    mkfifo "$folder/signals"
    dbus-monitor --session \
        "type='signal',interface='org.freedesktop.DBus.Properties',member='PropertiesChanged',path='$OBJECT'" \
        "type='signal',sender='org.freedesktop.DBus',member='NameOwnerChanged',arg0namespace='$MAIN'" \
        >"$folder/signals" 2>/dev/null &
    monitor=$!
    exec 3<"$folder/signals"
    # The monitor listens once it has given up its own name.
    while IFS= read -r -t 5 line <&3; do
        case $line in *member=NameLost*) break ;; esac
    done
    timers=$(snapshot)
    if [ "$(digest "$timers")" = "$2" ]; then
        while true; do
            IFS= read -r -t "$WAIT_SECONDS" line <&3
            status=$?
            if [ "$status" -gt 128 ]; then
                break # no news for WAIT_SECONDS: the reading above still holds
            elif [ "$status" -ne 0 ]; then
                sleep "$RETRY_SECONDS"
                timers=$(snapshot)
                break
            fi
            case $line in
            *member=PropertiesChanged* | *member=NameOwnerChanged*)
                timers=$(snapshot)
                break
                ;;
            esac
        done
    fi
else
    timers=$(snapshot)
fi
[ -n "$timers" ] && printf '%s\n' "$timers"
printf 'digest %s\n' "$(digest "$timers")"
