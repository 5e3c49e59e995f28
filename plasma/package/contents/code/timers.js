// Reading the lines of timers.sh, and the count as it should read now.
// Between two announcements a count moves by itself from Value, ValueTime
// and Rate, one step at each second edge.
.pragma library

var PROPERTY = /'(\w+)': <(?:@\w+ )?(?:(?:uint32|int32|int64|uint64|byte|double|boolean) )?('(?:[^'\\]|\\.)*'|[^>]*)>/g;

function unquote(text) {
    if (text.length >= 2 && text[0] === "'")
        return text.slice(1, -1).replace(/\\(.)/g, "$1");
    if (text === "true" || text === "false")
        return text === "true";
    var number = Number(text);
    return isNaN(number) ? text : number;
}

function parseProperties(text) {
    var properties = {};
    var match;
    PROPERTY.lastIndex = 0;
    while ((match = PROPERTY.exec(text)) !== null)
        properties[match[1]] = unquote(match[2]);
    return properties;
}

// { digest, main: timer or null, others: [timer] }; a timer is its
// properties with busName added.
function parse(output) {
    var result = { digest: "", main: null, others: [] };
    var lines = (output || "").split("\n");
    for (var i = 0; i < lines.length; ++i) {
        var line = lines[i];
        if (line.indexOf("digest ") === 0) {
            result.digest = line.slice(7).trim();
            continue;
        }
        var fields = line.split("\t");
        if (fields.length < 3)
            continue;
        var timer = parseProperties(fields.slice(2).join("\t"));
        timer.busName = fields[0];
        if (fields[1] === "1" && result.main === null)
            result.main = timer;
        else
            result.others.push(timer);
    }
    return result;
}

function pad(n) {
    return n < 10 ? "0" + n : "" + n;
}

function formatSeconds(total) {
    var days = Math.floor(total / 86400);
    var rest = total % 86400;
    return days + "." + pad(Math.floor(rest / 3600)) + ":" + pad(Math.floor(rest % 3600 / 60)) + ":" + pad(rest % 60);
}

function moving(timer) {
    return timer && timer.Rate !== undefined && timer.Rate !== 0 && timer.ValueTime !== undefined;
}

function seconds(timer, nowMs) {
    var value = timer.Value || 0;
    if (!moving(timer))
        return value;
    var steps = Math.max(0, Math.floor((nowMs - timer.ValueTime) / 1000));
    return Math.max(0, value + timer.Rate * steps);
}

function text(timer, nowMs) {
    if (!timer)
        return "";
    if (!moving(timer) && timer.Text !== undefined)
        return timer.Text;
    return formatSeconds(seconds(timer, nowMs));
}

// Milliseconds to the next second edge of the count, a little past it.
function nextEdge(timer, nowMs) {
    var since = nowMs - timer.ValueTime;
    return 1000 - (((since % 1000) + 1000) % 1000) + 20;
}

// The command that moves a timer on: start an idle one, pause a counting
// one, resume a paused one.
function toggleCommand(state) {
    if (state === "paused")
        return 3;
    if (state === "running" || state === "suspended")
        return 2;
    return 1;
}
