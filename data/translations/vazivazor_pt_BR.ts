<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutInfo</name>
    <message>
        <source>Please see file &lt;b&gt;%1&lt;/b&gt; for instructions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you meet a problem, please write to &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: vazivazor [options]
Mirrowen VaziVazor, a stopwatch and countdown timer.
Options begin with &quot;-&quot; or &quot;/&quot;; a value follows a colon, as in -id:Kitchen.
  -start               start counting as soon as the program has started
  -noresume            do not continue the count saved when the program last ended
  -countdown:DURATION  count down from DURATION at once (25, 1:30, 1h5m, &quot;until 14:30&quot;)
  -countup:DURATION    count up from DURATION at once
  -id:NAME             show NAME in the title in place of &quot;Mirrowen VaziVazor&quot;
  -portable            keep the configuration in config/ beside the program
  -nrc, -noreadconfig  do not read the options file
  -nwc, -nowriteconfig write no configuration files and create no folders
  -dev                 developer mode: configuration beside the program
  -log                 switch logging on
  -diag                switch diagnostic logging on
  --version            print the version and exit
  --help               print this help and exit
</source>
        <extracomment>The option names (-start, -id:NAME, ...) stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a graphical desktop session.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>d, day, days</source>
        <extracomment>Words for days in a typed duration (&quot;2d 3h&quot;): comma-separated, letters only, any case. Give the words of your language (short forms too); the English ones are understood anyway. A word that is also an English unit word keeps its English meaning.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h, hr, hrs, hour, hours</source>
        <extracomment>Words for hours in a typed duration (&quot;1h 30m&quot;): comma-separated, as for days.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m, min, mins, minute, minutes</source>
        <extracomment>Words for minutes in a typed duration (&quot;5 min&quot;): comma-separated, as for days.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s, sec, secs, second, seconds</source>
        <extracomment>Words for seconds in a typed duration (&quot;90s&quot;): comma-separated, as for days.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>until, at</source>
        <extracomment>Words before a clock time that give the time left until then (&quot;until 14:30&quot;, &quot;at 7&quot;): comma-separated, letters only. The English ones are understood anyway.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A duration is minutes (25), m:ss (1:30), h:mm:ss (1:02:03), d.hh:mm:ss (1.02:03:04), numbers with units (1h 5m, 90s, 2d 3h, 1.5h) or a clock time after &quot;until&quot; or &quot;at&quot; (until 14:30, at 2:30 pm).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No duration was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a duration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes and seconds after a colon run from 00 to 59, hours after the days from 00 to 23.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each unit can be given only once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A duration can be at most %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a clock time: use 0:00 to 23:59, or 1:00 to 12:59 with am or pm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This clock time does not exist here: the clocks skip it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IGlobalHotkeys</name>
    <message>
        <source>Bring the timer window back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause or resume the timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot key %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Invalid property element: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAlarmSettingsDialog</name>
    <message>
        <source>Alarm Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound theme&apos;s alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Repeat the sound until dismissed (5 minutes at most)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s before the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the sound with the &amp;warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound &amp;file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W&amp;arning:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds (*.oga *.ogg *.wav);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAlertController</name>
    <message>
        <source>Time is up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: time is up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counted down from %1, ended at %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The count-down from %1 ends at %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play a Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Repeat the Sound Until Dismissed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring the Window to the &amp;Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Warn Before the End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Count Down While I Am Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm &amp;Settings...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLapList</name>
    <message>
        <source>Lap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lap time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLapPanel</name>
    <message>
        <source>Lap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lap time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStopWatch</name>
    <message>
        <source>Stopwatch cannot start in %1 mode, because initial time value is zero seconds. (Cannot count down from zero.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot add %1 seconds: the count would pass %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>The direction of counting, shown in the status bar after &quot;Mode:&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStopWatchConfig</name>
    <message>
        <source>Configuration settings have been reset to default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your file could not be kept as a copy (%1), so it will not be written over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your file was kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTimeValue</name>
    <message>
        <source>Cannot set hours value to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot set minutes value to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot set seconds value to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopwatch cannot count beyond %1 days and will be reset.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTimerSetForm</name>
    <message>
        <source>Set timer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> set initial timer value </source>
        <extracomment>Frame title; keep the blanks at both ends.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25, 1:30, 1h 5m, until 14:30 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Type a duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ...or use a preset </source>
        <extracomment>Frame title; keep the blanks at both ends.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select preset or enter a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ave preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;elete preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count D&amp;OWN</source>
        <extracomment>The OK button: starts the count. Short: the button is about 110 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count &amp;UP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This preset name cannot be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A preset name cannot contain a &lt;b&gt;;&lt;/b&gt; (semicolon) or a line break. Please enter another name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWatchMainForm</name>
    <message>
        <source>%1 min</source>
        <extracomment>Total minutes read-out under the time (&quot;12 min&quot;); short, the pane is 165 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Total seconds read-out under the time (&quot;754 s&quot;); short, as the minutes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> left</source>
        <extracomment>Added after both totals while counting down (&quot;12 min left&quot;); keep the blank in front.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VaziVazor state: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VaziVazor stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VaziVazor stopped at %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Stop the timer now?&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>The start button and menu item: short, the button is 110 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pau&amp;se</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;sume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La&amp;p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Laps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;+1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;-1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start from &amp;Last Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Initial &amp;Value and Start...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count &amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cl&amp;ear Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;estore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay on T&amp;op</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Time in &amp;Window Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Transparent when Deactivated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Blink Time Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dim Time Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;uspend on No Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimi&amp;ze on Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Restart Resume from &amp;Last Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Display &amp;Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Display &amp;Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Display &amp;Dimmed Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Background Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset Font and Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display when &amp;Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fonts and Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start: down</source>
        <extracomment>The start button for a count-down (and &quot;&amp;Start: up&quot; for a count-up): at most about 14 characters, the button is 110 pixels wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start: up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do &amp;not ask again in the future</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Mirrowen Stopwatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A simple timer for Linux desktops.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;help info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide &amp;help info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit program page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count-down progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts, pauses or resumes the timer (F9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops the timer (Shift+F9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the options menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:  </source>
        <extracomment>Status-bar label before the version number; keep the two blanks at the end.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State:  </source>
        <extracomment>Status-bar label before the state (Idle, Running, ...); keep the two blanks at the end.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State of the timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction of the next count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Resume file detected.&lt;/b&gt; Start stopwatch from previously saved value?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set initial timer value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vazivazorctl</name>
    <message>
        <source>%1 needs a duration: seconds, or a duration such as 1h 5m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of seconds from 0 to 4294967295</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes at most 2147483647 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>direction takes &quot;up&quot; or &quot;down&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no value, but &quot;%2&quot; was given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--id needs the instance&apos;s id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot reach the D-Bus session bus: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot list the running instances: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no running instance has the id &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no VaziVazor instance is running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>several running instances have the id &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>several instances are running; choose one with --id ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the command failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the query failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &quot;vazivazorctl --help&quot; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: vazivazorctl [--id ID] [--no-wait] COMMAND [VALUE]
Drives a running Mirrowen VaziVazor timer.

Commands:
  start               start the timer (count-down asks for the value)
  pause               pause the running timer
  resume              resume the paused timer
  stop                stop the timer without asking
  toggle              start, pause or resume, as fits the timer&apos;s state
  start-from DURATION start from a value in the selected direction
  add DURATION        add time to the running or paused count
  sub DURATION        take time from it (a count-down taken to zero ends)
  lap                 record a lap of the running count-up
  direction up|down   select the direction of the next count (idle only)
  dismiss             silence the alarm of a count-down that has ended
  exit                close the program
  state               print the state: idle, running, paused or suspended
  value               print the value in seconds (time left when counting down)
  direction           print the direction: up or down
  alarm               print whether the alarm rings: ringing or silent
  list                print the running instances: PID, state and id
  watch               print &quot;STATE D.HH:MM:SS&quot; at once and at every change
                      (each second while a count runs) until interrupted

Options:
  --id ID             choose the instance whose id (the word that ends its
                      window title) is ID; needed when several run
  --no-wait           send a command without waiting until it has run
  -h, --help          show this help
  --version           show the version

DURATION is a number of seconds (90) or a duration as the timer&apos;s window
takes it: 25m, 1:30 (m:ss), 1:02:03 (h:mm:ss), 1.02:03:04 (d.hh:mm:ss),
1h 5m, 90s, 1.5h, or &quot;until 14:30&quot; / &quot;at 2:30 pm&quot; (the time left until
then). Unlike in the window, a bare number is seconds, so scripts keep working.

Exit status: 0 done, 1 the instance could not be reached or refused,
2 bad arguments, 3 no instance running (or none with that id),
4 several instances running and none chosen.
</source>
        <extracomment>The command words, the options and the answers printed (idle, running, ...) stay as they are: scripts use them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
