<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutInfo</name>
    <message>
        <source>Please see file &lt;b&gt;%1&lt;/b&gt; for instructions.</source>
        <translation>Eine Anleitung finden Sie in der Datei &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>If you meet a problem, please write to &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Bei Problemen schreiben Sie bitte an &lt;b&gt;%1&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: vazivazor [options]
Mirrowen VaziVazor, a stopwatch and countdown timer.
Options begin with &quot;-&quot; or &quot;/&quot;; a value follows a colon, as in -id:Kitchen.
  -start               start counting as soon as the program has started
  -noresume            do not continue the count saved at the last exit
  -countdown:DURATION  count down from DURATION at once
                       (25, 1:30, 1h5m, &quot;until 14:30&quot;)
  -countup:DURATION    count up from DURATION at once
  -routine:NAME        run the routine NAME at once
  -id:NAME             show NAME in the title in place of &quot;Mirrowen VaziVazor&quot;
  -portable            keep the configuration in config/ beside the program
  -nrc, -noreadconfig  do not read the options file
  -nwc, -nowriteconfig write no configuration files and create no folders
  -dev                 developer mode: configuration beside the program
  -log                 tell on stderr which desktop backends were chosen and why
  -diag                the same as -log
  --version            print the version and exit
  --help               print this help and exit
</source>
        <extracomment>The option names (-start, -id:NAME, ...) stay as they are.</extracomment>
        <translation>Aufruf: vazivazor [Optionen]
Mirrowen VaziVazor, eine Stoppuhr und ein Countdown-Timer.
Optionen beginnen mit „-“ oder „/“; ein Wert folgt nach einem Doppelpunkt,
etwa -id:Küche.
  -start               sofort nach dem Programmstart zu zählen beginnen
  -noresume            die beim letzten Beenden gespeicherte Zählung nicht
                       fortsetzen
  -countdown:DAUER     sofort von DAUER abwärts zählen
                       (25, 1:30, 1h5m, &quot;bis 14:30&quot;)
  -countup:DAUER       sofort von DAUER aufwärts zählen
  -routine:NAME        sofort die Routine NAME ausführen
  -id:NAME             NAME statt „Mirrowen VaziVazor“ im Titel zeigen
  -portable            die Konfiguration in config/ neben dem Programm halten
  -nrc, -noreadconfig  die Optionsdatei nicht lesen
  -nwc, -nowriteconfig keine Konfigurationsdateien schreiben und keine Ordner
                       anlegen
  -dev                 Entwicklermodus: Konfiguration neben dem Programm
  -log                 auf stderr melden, welche Desktop-Backends gewählt wurden
                       und warum
  -diag                wie -log
  --version            die Version ausgeben und beenden
  --help               diese Hilfe ausgeben und beenden
</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a graphical desktop session.</source>
        <translation>kein Bildschirm, auf dem sich ein Fenster öffnen ließe (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); bitte aus einer grafischen Desktop-Sitzung starten.</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>d, day, days</source>
        <extracomment>Words for days in a typed duration (&quot;2d 3h&quot;): comma-separated, letters only, any case. Give the words of your language (short forms too); the English ones are understood anyway. A word that is also an English unit word keeps its English meaning.</extracomment>
        <translation>t, tag, tage, tagen</translation>
    </message>
    <message>
        <source>h, hr, hrs, hour, hours</source>
        <extracomment>Words for hours in a typed duration (&quot;1h 30m&quot;): comma-separated, as for days.</extracomment>
        <translation>std, stunde, stunden</translation>
    </message>
    <message>
        <source>m, min, mins, minute, minutes</source>
        <extracomment>Words for minutes in a typed duration (&quot;5 min&quot;): comma-separated, as for days.</extracomment>
        <translation>minute, minuten</translation>
    </message>
    <message>
        <source>s, sec, secs, second, seconds</source>
        <extracomment>Words for seconds in a typed duration (&quot;90s&quot;): comma-separated, as for days.</extracomment>
        <translation>sek, sekunde, sekunden</translation>
    </message>
    <message>
        <source>until, at</source>
        <extracomment>Words before a clock time that give the time left until then (&quot;until 14:30&quot;, &quot;at 7&quot;): comma-separated, letters only. The English ones are understood anyway.</extracomment>
        <translation>bis, um</translation>
    </message>
    <message>
        <source>A duration is minutes (25), m:ss (1:30), h:mm:ss (1:02:03), d.hh:mm:ss (1.02:03:04), numbers with units (1h 5m, 90s, 2d 3h, 1.5h) or a clock time after &quot;until&quot; or &quot;at&quot; (until 14:30, at 2:30 pm).</source>
        <translation>Eine Dauer sind Minuten (25), m:ss (1:30), h:mm:ss (1:02:03), t.hh:mm:ss (1.02:03:04), Zahlen mit Einheiten (1 Std 5 min, 90 s, 2 t 3 Std, 1,5 Std) oder eine Uhrzeit nach „bis“ oder „um“ (bis 14:30, um 7).</translation>
    </message>
    <message>
        <source>No duration was given.</source>
        <translation>Es wurde keine Dauer angegeben.</translation>
    </message>
    <message>
        <source>This is not a duration.</source>
        <translation>Das ist keine Dauer.</translation>
    </message>
    <message>
        <source>Minutes and seconds after a colon run from 00 to 59, hours after the days from 00 to 23.</source>
        <translation>Minuten und Sekunden nach einem Doppelpunkt reichen von 00 bis 59, Stunden nach den Tagen von 00 bis 23.</translation>
    </message>
    <message>
        <source>Each unit can be given only once.</source>
        <translation>Jede Einheit darf nur einmal vorkommen.</translation>
    </message>
    <message>
        <source>A duration can be at most %1.</source>
        <translation>Eine Dauer darf höchstens %1 sein.</translation>
    </message>
    <message>
        <source>This is not a clock time: use 0:00 to 23:59, or 1:00 to 12:59 with am or pm.</source>
        <translation>Das ist keine Uhrzeit: 0:00 bis 23:59 angeben, oder 1:00 bis 12:59 mit am oder pm.</translation>
    </message>
    <message>
        <source>This clock time does not exist here: the clocks skip it.</source>
        <translation>Diese Uhrzeit gibt es hier nicht: die Uhren überspringen sie.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It is larger than %1 KiB.</source>
        <translation>Sie ist größer als %1 KiB.</translation>
    </message>
</context>
<context>
    <name>IGlobalHotkeys</name>
    <message>
        <source>Bring the timer window back</source>
        <translation>Timer-Fenster zurückholen</translation>
    </message>
    <message>
        <source>Pause or resume the timer</source>
        <translation>Timer pausieren oder fortsetzen</translation>
    </message>
    <message>
        <source>Hot key %1</source>
        <translation>Tastenkürzel %1</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>This file is no journal export that can be read: %1</source>
        <translation>Diese Datei ist kein lesbarer Journal-Export: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation>„%1“ ist kein Text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>„%1“ ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>„%1“ fehlt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no time with an offset: %2</source>
        <translation>„%1“ ist keine Zeit mit Zeitzonenversatz: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the value &quot;%2&quot;</source>
        <translation>„%1“ hat den Wert „%2“</translation>
    </message>
    <message>
        <source>&quot;format&quot; is not &quot;vazivazor-journal&quot;</source>
        <translation>„format“ ist nicht „vazivazor-journal“</translation>
    </message>
    <message>
        <source>version %1 is not known</source>
        <translation>Version %1 ist unbekannt</translation>
    </message>
    <message>
        <source>&quot;entries&quot; is missing</source>
        <translation>„entries“ fehlt</translation>
    </message>
    <message>
        <source>an entry is not an object</source>
        <translation>ein Eintrag ist kein Objekt</translation>
    </message>
    <message>
        <source>an entry has no &quot;id&quot;</source>
        <translation>ein Eintrag hat keine „id“</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Invalid property element: %1</source>
        <translation>Ungültiges Element einer Eigenschaft: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Gleitkommazahl</translation>
    </message>
</context>
<context>
    <name>RoutineFile</name>
    <message numerus="yes">
        <source>…and %n more.</source>
        <translation>
            <numerusform>…und %n weiteres.</numerusform>
            <numerusform>…und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>this line is not understood; a line is &quot;step = Work; 25m; down&quot;, &quot;rounds = 4&quot; or &quot;last = Long break; 15m&quot;.</source>
        <translation>diese Zeile ist unverständlich; eine Zeile lautet „step = Work; 25m; down“, „rounds = 4“ oder „last = Long break; 15m“.</translation>
    </message>
    <message>
        <source>this line is not inside a routine; a routine begins with its name in brackets, as [Pomodoro].</source>
        <translation>diese Zeile gehört zu keiner Routine; eine Routine beginnt mit ihrem Namen in eckigen Klammern, etwa [Pomodoro].</translation>
    </message>
    <message>
        <source>a routine has one last step only.</source>
        <translation>eine Routine hat nur einen letzten Schritt.</translation>
    </message>
    <message>
        <source>the rounds are given twice.</source>
        <translation>die Runden sind doppelt angegeben.</translation>
    </message>
    <message>
        <source>the rounds must be a whole number from 1 to %1, not &quot;%2&quot;.</source>
        <translation>die Runden müssen eine ganze Zahl von 1 bis %1 sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not known here; a routine has step, rounds and last lines.</source>
        <translation>„%1“ ist hier unbekannt; eine Routine hat Zeilen step, rounds und last.</translation>
    </message>
    <message>
        <source>the routine &quot;%1&quot; has no steps.</source>
        <translation>die Routine „%1“ hat keine Schritte.</translation>
    </message>
    <message>
        <source>The routine &quot;%1&quot; was left out.</source>
        <translation>Die Routine „%1“ wurde ausgelassen.</translation>
    </message>
    <message>
        <source>a second routine named &quot;%1&quot; was left out.</source>
        <translation>eine zweite Routine namens „%1“ wurde ausgelassen.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>a routine&apos;s name stands alone in brackets, as [Pomodoro].</source>
        <translation>der Name einer Routine steht allein in eckigen Klammern, etwa [Pomodoro].</translation>
    </message>
    <message>
        <source>a routine without a name.</source>
        <translation>eine Routine ohne Namen.</translation>
    </message>
    <message>
        <source>a routine&apos;s name holds a control character.</source>
        <translation>der Name einer Routine enthält ein Steuerzeichen.</translation>
    </message>
    <message>
        <source>a step is a name, a length and a direction: &quot;Work; 25m; down&quot;.</source>
        <translation>ein Schritt besteht aus Name, Dauer und Richtung: „Work; 25m; down“.</translation>
    </message>
    <message>
        <source>a step without a name.</source>
        <translation>ein Schritt ohne Namen.</translation>
    </message>
    <message>
        <source>a step&apos;s name holds a control character.</source>
        <translation>der Name eines Schritts enthält ein Steuerzeichen.</translation>
    </message>
    <message>
        <source>the length &quot;%1&quot; of the step &quot;%2&quot; cannot be read. %3</source>
        <translation>die Dauer „%1“ des Schritts „%2“ ist nicht lesbar. %3</translation>
    </message>
    <message>
        <source>A step&apos;s length is a duration, not a time of day.</source>
        <translation>Die Dauer eines Schritts ist eine Zeitspanne, keine Uhrzeit.</translation>
    </message>
    <message>
        <source>A step cannot be zero seconds long.</source>
        <translation>Ein Schritt kann nicht null Sekunden dauern.</translation>
    </message>
    <message>
        <source>Some lines of the routines file &quot;%1&quot; cannot be read; the routines they belong to are left out until the file is corrected:</source>
        <translation>Einige Zeilen der Routinen-Datei „%1“ sind nicht lesbar; die Routinen, zu denen sie gehören, werden ausgelassen, bis die Datei berichtigt ist:</translation>
    </message>
</context>
<context>
    <name>Routines</name>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Long break</source>
        <translation>Lange Pause</translation>
    </message>
    <message>
        <source>52/17</source>
        <translation>52/17</translation>
    </message>
    <message>
        <source>Workout</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Erholung</translation>
    </message>
</context>
<context>
    <name>ShippedPresetNames</name>
    <message>
        <source>Black tea</source>
        <translation>Schwarzer Tee</translation>
    </message>
    <message>
        <source>Green tea</source>
        <translation>Grüner Tee</translation>
    </message>
    <message>
        <source>Hard-boiled egg</source>
        <translation>Hart gekochtes Ei</translation>
    </message>
    <message>
        <source>Long break</source>
        <translation>Lange Pause</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>Short break</source>
        <translation>Kurze Pause</translation>
    </message>
    <message>
        <source>Soft-boiled egg</source>
        <translation>Weich gekochtes Ei</translation>
    </message>
</context>
<context>
    <name>TAlarmSettingsDialog</name>
    <message>
        <source>Alarm Settings</source>
        <translation>Alarm-Einstellungen</translation>
    </message>
    <message>
        <source>The sound theme&apos;s alarm</source>
        <translation>Alarmton des Klangthemas</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Durch&amp;suchen...</translation>
    </message>
    <message>
        <source>&amp;Repeat the sound until dismissed (5 minutes at most)</source>
        <translation>Ton &amp;wiederholen, bis er ausgeschaltet wird (höchstens 5 Minuten)</translation>
    </message>
    <message>
        <source> s before the end</source>
        <translation> s vor dem Ende</translation>
    </message>
    <message>
        <source>Play the sound with the &amp;warning</source>
        <translation>Ton auch bei der Warnung a&amp;bspielen</translation>
    </message>
    <message>
        <source>Sound &amp;file:</source>
        <translation>Ton&amp;datei:</translation>
    </message>
    <message>
        <source>W&amp;arning:</source>
        <translation>W&amp;arnung:</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Alarmton</translation>
    </message>
    <message>
        <source>Sounds (*.oga *.ogg *.wav);;All files (*)</source>
        <translation>Töne (*.oga *.ogg *.wav);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Tondatei auswählen</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Tondatei</translation>
    </message>
    <message>
        <source>Clear the sound file</source>
        <translation>Tondatei leeren</translation>
    </message>
    <message>
        <source>The sound theme&apos;s sound for a finished task</source>
        <translation>Ton des Klangthemas für eine erledigte Aufgabe</translation>
    </message>
    <message>
        <source>Sound file for the end of a routine</source>
        <translation>Tondatei für das Ende einer Routine</translation>
    </message>
    <message>
        <source>Choose a sound file for the end of a routine</source>
        <translation>Tondatei für das Ende einer Routine auswählen</translation>
    </message>
    <message>
        <source>Sound at the &amp;end of a routine:</source>
        <translation>Ton am &amp;Ende einer Routine:</translation>
    </message>
    <message>
        <source>Clear the sound file for the end of a routine</source>
        <translation>Tondatei für das Ende einer Routine leeren</translation>
    </message>
    <message>
        <source>Brow&amp;se...</source>
        <translation>Durchsuc&amp;hen...</translation>
    </message>
</context>
<context>
    <name>TAlertController</name>
    <message>
        <source>Time is up</source>
        <translation>Die Zeit ist um</translation>
    </message>
    <message>
        <source>%1: time is up</source>
        <translation>%1: Die Zeit ist um</translation>
    </message>
    <message>
        <source>Counted down from %1, ended at %2.</source>
        <translation>Abwärts gezählt von %1, beendet um %2.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Noch %1</translation>
    </message>
    <message>
        <source>%1: %2 left</source>
        <translation>%1: noch %2</translation>
    </message>
    <message>
        <source>The count-down from %1 ends at %2.</source>
        <translation>Der Countdown von %1 endet um %2.</translation>
    </message>
    <message>
        <source>&amp;Alarm</source>
        <translation>&amp;Alarm</translation>
    </message>
    <message>
        <source>&amp;Play a Sound</source>
        <translation>&amp;Ton abspielen</translation>
    </message>
    <message>
        <source>&amp;Repeat the Sound Until Dismissed</source>
        <translation>Ton &amp;wiederholen, bis er ausgeschaltet wird</translation>
    </message>
    <message>
        <source>Bring the Window to the &amp;Front</source>
        <translation>Fenster in den &amp;Vordergrund holen</translation>
    </message>
    <message>
        <source>&amp;Warn Before the End</source>
        <translation>Vor dem &amp;Ende warnen</translation>
    </message>
    <message>
        <source>&amp;Count Down While I Am Away</source>
        <translation>&amp;Countdown auch bei Abwesenheit</translation>
    </message>
    <message>
        <source>Alarm &amp;Settings...</source>
        <translation>&amp;Alarm-Einstellungen...</translation>
    </message>
    <message>
        <source>Wait Before the &amp;Next Step of a Routine</source>
        <translation>Vor dem nächsten &amp;Schritt einer Routine warten</translation>
    </message>
</context>
<context>
    <name>TEventCommands</name>
    <message>
        <source>Sample timer</source>
        <extracomment>A timer name that &quot;Try it&quot; gives the command (VAZIVAZOR_NAME).</extracomment>
        <translation>Beispiel-Timer</translation>
    </message>
    <message>
        <source>Sample routine</source>
        <extracomment>A routine name that &quot;Try it&quot; gives the command (VAZIVAZOR_ROUTINE).</extracomment>
        <translation>Beispielroutine</translation>
    </message>
    <message>
        <source>Sample step</source>
        <extracomment>A routine step name that &quot;Try it&quot; gives the command (VAZIVAZOR_STEP).</extracomment>
        <translation>Beispielschritt</translation>
    </message>
</context>
<context>
    <name>TEventCommandsDialog</name>
    <message>
        <source>&amp;Start:</source>
        <translation>&amp;Start:</translation>
    </message>
    <message>
        <source>&amp;Pause:</source>
        <translation>&amp;Pause:</translation>
    </message>
    <message>
        <source>&amp;Resume:</source>
        <translation>&amp;Fortsetzen:</translation>
    </message>
    <message>
        <source>&amp;Away (no input):</source>
        <extracomment>The count was suspended: nobody used keyboard or mouse for a while.</extracomment>
        <translation>Abwesen&amp;d (keine Eingabe):</translation>
    </message>
    <message>
        <source>&amp;Back:</source>
        <extracomment>A suspended count goes on: the user is back at keyboard or mouse.</extracomment>
        <translation>&amp;Zurück:</translation>
    </message>
    <message>
        <source>S&amp;top:</source>
        <translation>S&amp;topp:</translation>
    </message>
    <message>
        <source>Reached &amp;zero:</source>
        <translation>&amp;Null erreicht:</translation>
    </message>
    <message>
        <source>&amp;Warning:</source>
        <extracomment>The alarm&apos;s warning shortly before a count-down ends.</extracomment>
        <translation>&amp;Warnung:</translation>
    </message>
    <message>
        <source>Routine st&amp;ep:</source>
        <translation>&amp;Routinenschritt:</translation>
    </message>
    <message>
        <source>Event Commands</source>
        <translation>Befehle bei Ereignissen</translation>
    </message>
    <message numerus="yes">
        <source>Each command runs with /bin/sh in your home folder when its event happens. The variables VAZIVAZOR_EVENT, VAZIVAZOR_VALUE (seconds), VAZIVAZOR_NAME, VAZIVAZOR_DIRECTION and others tell it what happened. A command still running after %n s is ended.</source>
        <translation>
            <numerusform>Jeder Befehl wird mit /bin/sh in Ihrem persönlichen Ordner ausgeführt, wenn sein Ereignis eintritt. Die Variablen VAZIVAZOR_EVENT, VAZIVAZOR_VALUE (Sekunden), VAZIVAZOR_NAME, VAZIVAZOR_DIRECTION und weitere teilen ihm mit, was geschehen ist. Ein Befehl, der nach %n s noch läuft, wird beendet.</numerusform>
            <numerusform>Jeder Befehl wird mit /bin/sh in Ihrem persönlichen Ordner ausgeführt, wenn sein Ereignis eintritt. Die Variablen VAZIVAZOR_EVENT, VAZIVAZOR_VALUE (Sekunden), VAZIVAZOR_NAME, VAZIVAZOR_DIRECTION und weitere teilen ihm mit, was geschehen ist. Ein Befehl, der nach %n s noch läuft, wird beendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Command at %1</source>
        <translation>Befehl bei %1</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Ausprobieren</translation>
    </message>
    <message>
        <source>Try the command at %1</source>
        <translation>Befehl bei %1 ausprobieren</translation>
    </message>
    <message>
        <source>Output of the command</source>
        <translation>Ausgabe des Befehls</translation>
    </message>
    <message>
        <source>Running the command at %1...</source>
        <translation>Der Befehl bei %1 läuft...</translation>
    </message>
    <message>
        <source>the command ended with exit status %1.</source>
        <translation>der Befehl endete mit dem Rückgabewert %1.</translation>
    </message>
    <message>
        <source>the command was ended by signal %1.</source>
        <translation>der Befehl wurde durch das Signal %1 beendet.</translation>
    </message>
    <message numerus="yes">
        <source>the command was still running after %n s and was ended.</source>
        <translation>
            <numerusform>der Befehl lief nach %n s noch und wurde beendet.</numerusform>
            <numerusform>der Befehl lief nach %n s noch und wurde beendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>the command could not be started (%1).</source>
        <translation>der Befehl konnte nicht gestartet werden (%1).</translation>
    </message>
    <message>
        <source>Event &amp;Commands...</source>
        <translation>Befehle bei Ereig&amp;nissen...</translation>
    </message>
</context>
<context>
    <name>THistoryWindow</name>
    <message>
        <source>Counted</source>
        <translation>Gezählt</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>No journal is kept: the program writes no files (-nwc or read-only media).</source>
        <translation>Es wird kein Journal geführt: Das Programm schreibt keine Dateien (-nwc oder schreibgeschützter Datenträger).</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; cannot be opened: %2</source>
        <translation>Das Journal „%1“ lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>From - To</source>
        <translation>Von - bis</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Any name</source>
        <translation>Jeder Name</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Intervals of the entry</source>
        <translation>Abschnitte des Eintrags</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Count &amp;Away Time</source>
        <translation>&amp;Abwesenheit mitzählen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Totals per name</source>
        <translation>Summen je Name</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Totals per day</source>
        <translation>Summen je Tag</translation>
    </message>
    <message>
        <source>Time counted per day</source>
        <translation>Gezählte Zeit je Tag</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Undo Delete</source>
        <translation>Löschen &amp;rückgängig</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>&amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;JSON...</source>
        <translation>&amp;JSON exportieren...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Leave &amp;Away Time Out</source>
        <translation>&amp;Abwesenheit nicht zählen</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Einträge: %1</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Zählt</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Abwesend</translation>
    </message>
    <message>
        <source>Asleep</source>
        <translation>Ruhezustand</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Entries deleted: %1. Ctrl+Z brings them back.</source>
        <translation>Gelöschte Einträge: %1. Strg+Z holt sie zurück.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ lässt sich nicht öffnen. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be a journal export.</source>
        <translation>„%1“ ist zu groß für einen Journal-Export.</translation>
    </message>
    <message>
        <source>Imported %1 entries; %2 were in the journal already.</source>
        <translation>%1 Einträge importiert; %2 waren schon im Journal.</translation>
    </message>
    <message>
        <source>Export as JSON</source>
        <translation>Als JSON exportieren</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Exported to &quot;%1&quot;.</source>
        <translation>Nach „%1“ exportiert.</translation>
    </message>
    <message>
        <source>Import a Journal Export</source>
        <translation>Journal-Export importieren</translation>
    </message>
</context>
<context>
    <name>TJournalEntryModel</name>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Reached zero</source>
        <translation>Null erreicht</translation>
    </message>
    <message>
        <source>Program closed</source>
        <translation>Programm beendet</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Gezählt</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Abwesend</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Ende durch</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>TJournalRecorder</name>
    <message>
        <source>The journal %1 is damaged (%2) and could not be moved aside (%3). The count goes on, but it is not recorded.</source>
        <translation>Das Journal %1 ist beschädigt (%2) und konnte nicht beiseitegelegt werden (%3). Die Zählung läuft weiter, wird aber nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>The journal %1 was damaged (%2). It was moved aside as %3 and a new, empty journal was started. The count goes on.</source>
        <translation>Das Journal %1 war beschädigt (%2). Es wurde als %3 beiseitegelegt und ein neues, leeres Journal begonnen. Die Zählung läuft weiter.</translation>
    </message>
    <message>
        <source>The journal %1 was written by a newer version of VaziVazor. It is left as it is; the count goes on, but it is not recorded.</source>
        <translation>Das Journal %1 wurde von einer neueren Version von VaziVazor geschrieben. Es bleibt unverändert; die Zählung läuft weiter, wird aber nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be opened (%2). The count goes on, but it is not recorded.</source>
        <translation>Das Journal %1 kann nicht geöffnet werden (%2). Die Zählung läuft weiter, wird aber nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be written (%2). The count goes on; what happens is written to the journal once that works again.</source>
        <translation>In das Journal %1 kann nicht geschrieben werden (%2). Die Zählung läuft weiter; was geschieht, wird ins Journal geschrieben, sobald das wieder geht.</translation>
    </message>
</context>
<context>
    <name>TLapList</name>
    <message>
        <source>Lap</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Zwischenzeit</translation>
    </message>
    <message>
        <source>Lap time</source>
        <translation>Rundenzeit</translation>
    </message>
</context>
<context>
    <name>TLapPanel</name>
    <message>
        <source>Lap</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Zwischenzeit</translation>
    </message>
    <message>
        <source>Lap time</source>
        <translation>Rundenzeit</translation>
    </message>
    <message>
        <source>The lap list is full: VaziVazor keeps at most %1 laps of a count.</source>
        <translation>Die Rundenliste ist voll: VaziVazor behält höchstens %1 Runden einer Zählung.</translation>
    </message>
</context>
<context>
    <name>TRoutineEditor</name>
    <message>
        <source>Routines</source>
        <translation>Routinen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>&amp;Add Step</source>
        <translation>Schritt &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Step</source>
        <translation>Schritt &amp;entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>R&amp;ounds:</source>
        <translation>&amp;Runden:</translation>
    </message>
    <message>
        <source>New routine</source>
        <translation>Neue Routine</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The first step of a new routine.</extracomment>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>A new step of a routine.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Every routine needs a name.</source>
        <translation>Jede Routine braucht einen Namen.</translation>
    </message>
    <message>
        <source>Two routines are named &quot;%1&quot;.</source>
        <translation>Zwei Routinen heißen „%1“.</translation>
    </message>
    <message>
        <source>Step %1 of &quot;%2&quot; needs a name.</source>
        <translation>Schritt %1 von „%2“ braucht einen Namen.</translation>
    </message>
    <message>
        <source>The length of the step &quot;%1&quot; of &quot;%2&quot; cannot be read. %3</source>
        <translation>Die Dauer des Schritts „%1“ von „%2“ ist nicht lesbar. %3</translation>
    </message>
    <message>
        <source>The routine &quot;%1&quot; has no steps.</source>
        <translation>Die Routine „%1“ hat keine Schritte.</translation>
    </message>
    <message>
        <source>Lengths as the set-value dialog takes them (25, 1:30, 1h 5m); direction &quot;up&quot; or &quot;down&quot;.</source>
        <extracomment>The words &quot;up&quot; and &quot;down&quot; stay as they are: the routines file uses them.</extracomment>
        <translation>Dauer wie im Dialog „Zeit einstellen“ (25, 1:30, 1h 5m); Richtung „up“ oder „down“.</translation>
    </message>
    <message>
        <source>The last step comes once, af&amp;ter the rounds</source>
        <translation>Der letzte Schritt kommt einmal, nach den Run&amp;den</translation>
    </message>
    <message>
        <source>Na&amp;me:</source>
        <translation>Na&amp;me:</translation>
    </message>
    <message>
        <source>The direction of the step &quot;%1&quot; of &quot;%2&quot; is &quot;up&quot; or &quot;down&quot;.</source>
        <translation>Die Richtung des Schritts „%1“ von „%2“ ist „up“ oder „down“.</translation>
    </message>
</context>
<context>
    <name>TRoutinePicker</name>
    <message>
        <source> ...or run a routine </source>
        <translation> ...oder eine Routine ausführen </translation>
    </message>
    <message>
        <source>Routines</source>
        <translation>Routinen</translation>
    </message>
    <message>
        <source>&amp;Run Routine</source>
        <translation>Routine &amp;starten</translation>
    </message>
</context>
<context>
    <name>TRoutineRunner</name>
    <message>
        <source>%1 · %2 of %3</source>
        <extracomment>The step of a routine on display and where it stands: &quot;Work · 2 of 4&quot; (the round, or the step when the routine has one round).</extracomment>
        <translation>%1 · %2 von %3</translation>
    </message>
</context>
<context>
    <name>TStopWatch</name>
    <message>
        <source>Stopwatch cannot start in %1 mode, because initial time value is zero seconds. (Cannot count down from zero.)</source>
        <translation>Die Stoppuhr kann im Modus %1 nicht starten, weil der Startwert null Sekunden beträgt. (Von null kann nicht abwärts gezählt werden.)</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation>Ausgesetzt</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>The direction of counting, shown in the status bar after &quot;Mode:&quot;</extracomment>
        <translation>Aufwärts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abwärts</translation>
    </message>
    <message>
        <source>Cannot add %1: the count would pass %2.</source>
        <translation>%1 kann nicht hinzugefügt werden: die Zählung würde %2 überschreiten.</translation>
    </message>
</context>
<context>
    <name>TStopWatchConfig</name>
    <message>
        <source>Configuration settings have been reset to default.</source>
        <translation>Die Einstellungen wurden auf die Standardwerte zurückgesetzt.</translation>
    </message>
    <message>
        <source>Your file could not be kept as a copy (%1), so it will not be written over.</source>
        <translation>Ihre Datei konnte nicht als Kopie aufbewahrt werden (%1), deshalb wird sie nicht überschrieben.</translation>
    </message>
    <message>
        <source>Your file was kept as %1.</source>
        <translation>Ihre Datei wurde als %1 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>TTimeAwayController</name>
    <message>
        <source>The count stood still while you were away. Count the time away, or leave it out?</source>
        <translation>Die Zählung stand still, während Sie abwesend waren. Soll die Zeit mitgezählt oder weggelassen werden?</translation>
    </message>
    <message>
        <source>Count it</source>
        <translation>Mitzählen</translation>
    </message>
    <message>
        <source>Leave it out</source>
        <translation>Weglassen</translation>
    </message>
    <message>
        <source>When I &amp;Return</source>
        <translation>Bei &amp;Rückkehr</translation>
    </message>
    <message>
        <source>&amp;Leave the Time Away Out</source>
        <translation>Abwesenheit &amp;nicht zählen</translation>
    </message>
    <message>
        <source>&amp;Count the Time Away</source>
        <translation>Abwesenheit &amp;zählen</translation>
    </message>
    <message>
        <source>&amp;Ask</source>
        <translation>&amp;Fragen</translation>
    </message>
    <message>
        <source>Away as Soon as the &amp;Screen Is Locked</source>
        <translation>&amp;Sofort abwesend, wenn der Bildschirm gesperrt ist</translation>
    </message>
    <message>
        <source>Away for %1</source>
        <extracomment>%1: how long, as m:ss or h:mm:ss (&quot;Away for 12:05&quot;)</extracomment>
        <translation>Abwesend: %1</translation>
    </message>
</context>
<context>
    <name>TTimeValue</name>
    <message>
        <source>Cannot set hours value to %1</source>
        <translation>Die Stunden können nicht auf %1 gesetzt werden</translation>
    </message>
    <message>
        <source>Cannot set minutes value to %1</source>
        <translation>Die Minuten können nicht auf %1 gesetzt werden</translation>
    </message>
    <message>
        <source>Cannot set seconds value to %1</source>
        <translation>Die Sekunden können nicht auf %1 gesetzt werden</translation>
    </message>
    <message numerus="yes">
        <source>Stopwatch cannot count beyond %n days and will be reset.</source>
        <translation>
            <numerusform>Die Stoppuhr kann nicht über %n Tag hinaus zählen und wird zurückgesetzt.</numerusform>
            <numerusform>Die Stoppuhr kann nicht über %n Tage hinaus zählen und wird zurückgesetzt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTimerSetForm</name>
    <message>
        <source>Set timer value</source>
        <translation>Timer-Wert setzen</translation>
    </message>
    <message>
        <source> set initial timer value </source>
        <extracomment>Frame title; keep the blanks at both ends.</extracomment>
        <translation> Startwert setzen </translation>
    </message>
    <message>
        <source>25, 1:30, 1h 5m, until 14:30 ...</source>
        <translation>25, 1:30, 1 Std 5 min, bis 14:30 ...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>&amp;Type a duration:</source>
        <translation>&amp;Dauer eingeben:</translation>
    </message>
    <message>
        <source>&amp;Days</source>
        <translation>&amp;Tage</translation>
    </message>
    <message>
        <source>&amp;Hours</source>
        <translation>St&amp;unden</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Minuten</translation>
    </message>
    <message>
        <source>&amp;Seconds</source>
        <translation>S&amp;ekunden</translation>
    </message>
    <message>
        <source> ...or use a preset </source>
        <extracomment>Frame title; keep the blanks at both ends.</extracomment>
        <translation> ...oder eine Vorlage verwenden </translation>
    </message>
    <message>
        <source>Select preset or enter a new name</source>
        <translation>Vorlage wählen oder neuen Namen eingeben</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Vorlagen</translation>
    </message>
    <message>
        <source>&amp;Load preset</source>
        <translation>Vorlage &amp;laden</translation>
    </message>
    <message>
        <source>S&amp;ave preset</source>
        <translation>Vorlage s&amp;peichern</translation>
    </message>
    <message>
        <source>D&amp;elete preset</source>
        <translation>Vorlage l&amp;öschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Count D&amp;OWN</source>
        <extracomment>The OK button: starts the count. Short: the button is about 110 pixels wide.</extracomment>
        <translation>A&amp;bwärts zählen</translation>
    </message>
    <message>
        <source>Count &amp;UP</source>
        <translation>Au&amp;fwärts zählen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>This preset name cannot be used</source>
        <translation>Dieser Vorlagenname ist nicht zulässig</translation>
    </message>
    <message>
        <source>A preset name cannot contain a &lt;b&gt;;&lt;/b&gt; (semicolon) or a line break. Please enter another name.</source>
        <translation>Ein Vorlagenname darf kein &lt;b&gt;;&lt;/b&gt; (Semikolon) und keinen Zeilenumbruch enthalten. Bitte geben Sie einen anderen Namen ein.</translation>
    </message>
</context>
<context>
    <name>TWatchMainForm</name>
    <message>
        <source>VaziVazor state: %1</source>
        <translation>VaziVazor-Zustand: %1</translation>
    </message>
    <message>
        <source>VaziVazor stopped</source>
        <translation>VaziVazor gestoppt</translation>
    </message>
    <message>
        <source>VaziVazor stopped at %1 %2</source>
        <translation>VaziVazor gestoppt am %1 um %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Stop the timer now?&lt;/b&gt;</source>
        <translation>&lt;b&gt;Den Timer jetzt stoppen?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>The start button and menu item: short, the button is 110 pixels wide.</extracomment>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Copy Laps</source>
        <translation>Runden &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;+1 min</source>
        <translation>&amp;+1 min</translation>
    </message>
    <message>
        <source>&amp;-1 min</source>
        <translation>&amp;-1 min</translation>
    </message>
    <message>
        <source>Set Initial &amp;Value and Start...</source>
        <translation>Startwert set&amp;zen und starten...</translation>
    </message>
    <message>
        <source>Count &amp;Up</source>
        <translation>&amp;Aufwärts zählen</translation>
    </message>
    <message>
        <source>Count &amp;Down</source>
        <translation>A&amp;bwärts zählen</translation>
    </message>
    <message>
        <source>Cl&amp;ear Display</source>
        <translation>Anzeige l&amp;eeren</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>R&amp;estore</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Stay on T&amp;op</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Show Time in &amp;Window Title</source>
        <translation>&amp;Zeit in der Titelleiste</translation>
    </message>
    <message>
        <source>&amp;Transparent when Deactivated</source>
        <translation>Transparent, wenn &amp;inaktiv</translation>
    </message>
    <message>
        <source>&amp;Blink Time Display</source>
        <translation>Zeitanzeige &amp;blinkt</translation>
    </message>
    <message>
        <source>&amp;Dim Time Display</source>
        <translation>Zeitanzeige &amp;abgedunkelt</translation>
    </message>
    <message>
        <source>S&amp;uspend on No Input</source>
        <translation>Bei Abwesenheit a&amp;ussetzen</translation>
    </message>
    <message>
        <source>Minimi&amp;ze on Start</source>
        <translation>Beim Start &amp;minimieren</translation>
    </message>
    <message>
        <source>On Restart Resume from &amp;Last Count</source>
        <translation>Beim Neustart &amp;letzte Zählung fortsetzen</translation>
    </message>
    <message>
        <source>Time Display &amp;Font...</source>
        <translation>&amp;Schrift der Zeitanzeige...</translation>
    </message>
    <message>
        <source>Time Display &amp;Color...</source>
        <translation>&amp;Farbe der Zeitanzeige...</translation>
    </message>
    <message>
        <source>Time Display &amp;Dimmed Color...</source>
        <translation>&amp;Abgedunkelte Farbe der Zeitanzeige...</translation>
    </message>
    <message>
        <source>&amp;Background Color...</source>
        <translation>&amp;Hintergrundfarbe...</translation>
    </message>
    <message>
        <source>&amp;Reset Font and Color</source>
        <translation>Schrift und Farbe &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Display when &amp;Paused</source>
        <translation>Anzeige bei &amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Fonts and Colors</source>
        <translation>Schriften und &amp;Farben</translation>
    </message>
    <message>
        <source>&amp;Start: down</source>
        <extracomment>The start button for a count-down (and &quot;&amp;Start: up&quot; for a count-up): at most about 14 characters, the button is 110 pixels wide.</extracomment>
        <translation>&amp;Start ↓</translation>
    </message>
    <message>
        <source>&amp;Start: up</source>
        <translation>&amp;Start ↑</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>About Mirrowen Stopwatch</source>
        <translation>Über Mirrowen Stopwatch</translation>
    </message>
    <message>
        <source>A simple timer for Linux desktops.</source>
        <translation>Ein einfacher Timer für Linux-Desktops.</translation>
    </message>
    <message>
        <source>Show &amp;help info</source>
        <translation>&amp;Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Hide &amp;help info</source>
        <translation>&amp;Hilfe ausblenden</translation>
    </message>
    <message>
        <source>Visit program page</source>
        <translation>Programmseite besuchen</translation>
    </message>
    <message>
        <source>Count-down progress</source>
        <translation>Countdown-Fortschritt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Total minutes</source>
        <translation>Minuten gesamt</translation>
    </message>
    <message>
        <source>Total seconds</source>
        <translation>Sekunden gesamt</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Starts, pauses or resumes the timer (F9)</source>
        <translation>Startet, pausiert oder setzt den Timer fort (F9)</translation>
    </message>
    <message>
        <source>Stops the timer (Shift+F9)</source>
        <translation>Stoppt den Timer (Umschalt+F9)</translation>
    </message>
    <message>
        <source>Opens the options menu</source>
        <translation>Öffnet das Optionsmenü</translation>
    </message>
    <message>
        <source>Version:  </source>
        <extracomment>Status-bar label before the version number; keep the two blanks at the end.</extracomment>
        <translation>Version:  </translation>
    </message>
    <message>
        <source>State:  </source>
        <extracomment>Status-bar label before the state (Idle, Running, ...); keep the two blanks at the end.</extracomment>
        <translation>Zustand:  </translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>State of the timer</source>
        <translation>Zustand des Timers</translation>
    </message>
    <message>
        <source>Direction of the next count</source>
        <translation>Richtung der nächsten Zählung</translation>
    </message>
    <message>
        <source>&lt;b&gt;Resume file detected.&lt;/b&gt; Start stopwatch from previously saved value?</source>
        <translation>&lt;b&gt;Gespeicherte Zählung gefunden.&lt;/b&gt; Die Stoppuhr mit dem zuletzt gespeicherten Wert starten?</translation>
    </message>
    <message>
        <source>Set initial timer value</source>
        <translation>Startwert setzen</translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <extracomment>Total minutes left while counting down (&quot;12 min left&quot;); short, the pane is 165 pixels wide.</extracomment>
        <translation>
            <numerusform>%n min übrig</numerusform>
            <numerusform>%n min übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n s left</source>
        <extracomment>Total seconds left while counting down (&quot;754 s left&quot;); short, as the minutes.</extracomment>
        <translation>
            <numerusform>%n s übrig</numerusform>
            <numerusform>%n s übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>Total minutes read-out under the time (&quot;12 min&quot;); short, the pane is 165 pixels wide.</extracomment>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n s</source>
        <extracomment>Total seconds read-out under the time (&quot;754 s&quot;); short, as the minutes.</extracomment>
        <translation>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>&amp;Lap</source>
        <translation>&amp;Runde</translation>
    </message>
    <message>
        <source>Start &amp;from Last Value</source>
        <translation>Mit &amp;letztem Wert starten</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Do not ask again in the future</source>
        <translation>&amp;Künftig nicht mehr fragen</translation>
    </message>
    <message>
        <source>VaziVazor is waiting for the user to set the timer value; try again once the dialog is closed.</source>
        <translation>VaziVazor wartet darauf, dass der Timerwert eingestellt wird; bitte erneut versuchen, wenn der Dialog geschlossen ist.</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>V&amp;erlauf...</translation>
    </message>
    <message>
        <source>Step of the routine</source>
        <translation>Schritt der Routine</translation>
    </message>
    <message>
        <source>%1 is done</source>
        <translation>%1 ist fertig</translation>
    </message>
    <message>
        <source>The last step, %1, has ended.</source>
        <translation>Der letzte Schritt, %1, ist zu Ende.</translation>
    </message>
    <message>
        <source>%1 has ended</source>
        <translation>%1 ist zu Ende</translation>
    </message>
    <message>
        <source>%1: %2 is next.</source>
        <translation>%1: Als Nächstes kommt %2.</translation>
    </message>
    <message>
        <source>Start %1</source>
        <extracomment>The notification&apos;s button that starts the next step of a routine: &quot;Start Break&quot;.</extracomment>
        <translation>%1 starten</translation>
    </message>
    <message>
        <source>%1: %2 begins now.</source>
        <translation>%1: %2 beginnt jetzt.</translation>
    </message>
    <message>
        <source>Rout&amp;ines...</source>
        <translation>R&amp;outinen...</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Als Nächstes: %1</translation>
    </message>
    <message>
        <source>There is no routine named &quot;%1&quot;.</source>
        <translation>Es gibt keine Routine namens „%1“.</translation>
    </message>
</context>
<context>
    <name>vazivazorctl</name>
    <message>
        <source>%1 needs a duration: seconds, or a duration such as 1h 5m</source>
        <translation>%1 erwartet eine Dauer: Sekunden oder eine Dauer wie 1 Std 5 min</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of seconds from 0 to 4294967295</source>
        <translation>„%1“ ist keine Sekundenzahl von 0 bis 4294967295</translation>
    </message>
    <message>
        <source>%1 takes at most 2147483647 seconds</source>
        <translation>%1 erlaubt höchstens 2147483647 Sekunden</translation>
    </message>
    <message>
        <source>direction takes &quot;up&quot; or &quot;down&quot;</source>
        <translation>direction erwartet „up“ oder „down“</translation>
    </message>
    <message>
        <source>%1 takes no value, but &quot;%2&quot; was given</source>
        <translation>%1 erwartet keinen Wert, angegeben wurde aber „%2“</translation>
    </message>
    <message>
        <source>--id needs the instance&apos;s id</source>
        <translation>--id erwartet die Kennung der Instanz</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>cannot reach the D-Bus session bus: %1</source>
        <translation>der D-Bus-Sitzungsbus ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>cannot list the running instances: %1</source>
        <translation>die laufenden Instanzen lassen sich nicht auflisten: %1</translation>
    </message>
    <message>
        <source>no running instance has the id &quot;%1&quot;</source>
        <translation>keine laufende Instanz hat die Kennung „%1“</translation>
    </message>
    <message>
        <source>no VaziVazor instance is running</source>
        <translation>es läuft keine VaziVazor-Instanz</translation>
    </message>
    <message>
        <source>several running instances have the id &quot;%1&quot;</source>
        <translation>mehrere laufende Instanzen haben die Kennung „%1“</translation>
    </message>
    <message>
        <source>several instances are running; choose one with --id ID</source>
        <translation>mehrere Instanzen laufen; eine mit --id KENNUNG wählen</translation>
    </message>
    <message>
        <source>the command failed: %1</source>
        <translation>der Befehl ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>the query failed: %1</source>
        <translation>die Abfrage ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Try &quot;vazivazorctl --help&quot; for more information.</source>
        <translation>Mehr dazu mit „vazivazorctl --help“.</translation>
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
        <translation>Aufruf: vazivazorctl [--id KENNUNG] [--no-wait] BEFEHL [WERT]
Steuert einen laufenden Mirrowen-VaziVazor-Timer.

Befehle:
  start               den Timer starten (ein Countdown fragt nach dem Wert)
  pause               den laufenden Timer pausieren
  resume              den pausierten Timer fortsetzen
  stop                den Timer ohne Rückfrage stoppen
  toggle              starten, pausieren oder fortsetzen, je nach Zustand
  start-from DAUER    mit einem Wert in der gewählten Richtung starten
  add DAUER           Zeit zur laufenden oder pausierten Zählung hinzufügen
  sub DAUER           Zeit davon abziehen (ein Countdown endet bei null)
  lap                 eine Runde der laufenden Aufwärtszählung festhalten
  direction up|down   die Richtung der nächsten Zählung wählen (nur im
                      Ruhezustand)
  dismiss             den Alarm eines abgelaufenen Countdowns ausschalten
  exit                das Programm schließen
  state               den Zustand ausgeben: idle, running, paused oder suspended
  value               den Wert in Sekunden ausgeben (beim Countdown die
                      Restzeit)
  direction           die Richtung ausgeben: up oder down
  alarm               ausgeben, ob der Alarm läutet: ringing oder silent
  list                die laufenden Instanzen ausgeben: PID, Zustand und Kennung
  watch               „ZUSTAND T.HH:MM:SS“ sofort und bei jeder Änderung
                      ausgeben (jede Sekunde, solange gezählt wird), bis zum
                      Abbruch

Optionen:
  --id KENNUNG        die Instanz wählen, deren Kennung (das letzte Wort ihres
                      Fenstertitels) KENNUNG ist; nötig, wenn mehrere laufen
  --no-wait           einen Befehl senden, ohne zu warten, bis er ausgeführt ist
  -h, --help          diese Hilfe zeigen
  --version           die Version zeigen

DAUER ist eine Sekundenzahl (90) oder eine Dauer, wie das Timer-Fenster sie
annimmt: 25m, 1:30 (m:ss), 1:02:03 (h:mm:ss), 1.02:03:04 (t.hh:mm:ss),
1 Std 5 min, 90s, 1.5h oder &quot;bis 14:30&quot; / &quot;um 7&quot; (die Zeit bis dahin).
Anders als im Fenster ist eine bloße Zahl Sekunden, damit Skripte weiter
funktionieren.

Rückgabewert: 0 erledigt, 1 die Instanz war nicht erreichbar oder lehnte ab,
2 falsche Argumente, 3 keine Instanz läuft (oder keine mit dieser Kennung),
4 mehrere Instanzen laufen und keine wurde gewählt.
</translation>
    </message>
    <message>
        <source>--format needs a template such as &quot;{state} {value}&quot;</source>
        <translation>--format braucht eine Vorlage wie &quot;{state} {value}&quot;</translation>
    </message>
    <message>
        <source>--json and --format go only with watch</source>
        <translation>--json und --format gehen nur mit watch</translation>
    </message>
    <message>
        <source>
watch goes on when the program ends: it prints &quot;gone&quot; and waits for the next
one (without --id, the instance started first). Its output for status bars:
  --json              one JSON object a line, as waybar&apos;s custom modules read
                      it (text, tooltip, class, alt, percentage)
  --format TEMPLATE   a line from TEMPLATE with {value}, {short}, {seconds},
                      {state}, {name}, {id}, {direction}, {left} and
                      {percentage} filled in (i3blocks, polybar, tmux)
</source>
        <extracomment>Follows the usage text. The option names, &quot;watch&quot;, &quot;gone&quot; and the {fields} stay as they are: scripts and status bars use them.</extracomment>
        <translation>
watch läuft weiter, wenn das Programm endet: es gibt &quot;gone&quot; aus und wartet
auf das nächste (ohne --id auf die zuerst gestartete Instanz). Ausgabe für
Statusleisten:
  --json              ein JSON-Objekt pro Zeile, wie es die custom-Module von
                      waybar lesen (text, tooltip, class, alt, percentage)
  --format VORLAGE    eine Zeile aus VORLAGE, mit {value}, {short}, {seconds},
                      {state}, {name}, {id}, {direction}, {left} und
                      {percentage} ausgefüllt (i3blocks, polybar, tmux)
</translation>
    </message>
    <message>
        <source>
The journal (read from its file; the program need not run):
  log [--since WHEN] [--until WHEN] [--name NAME] [--csv | --json]
                      print the recorded counts, newest first
  total [--by name|day|week|month] [--since WHEN] [--until WHEN]
        [--csv | --json]
                      print the time counted per day (the default),
                      name, week (from Monday) or month
  --journal FILE      read FILE instead of the program&apos;s journal

WHEN is today, yesterday, a weekday (the last one, today included), 7d
(seven days before now) or a date such as 2026-12-01; a day given to
--until is included. Exit status 5: no journal has been kept yet;
1: it cannot be read.
</source>
        <translation>
Das Journal (aus seiner Datei gelesen; das Programm muss nicht laufen):
  log [--since WANN] [--until WANN] [--name NAME] [--csv | --json]
                      die aufgezeichneten Zählungen ausgeben, neueste zuerst
  total [--by name|day|week|month] [--since WANN] [--until WANN]
        [--csv | --json]
                      die gezählte Zeit je Tag (Vorgabe), Name, Woche
                      (ab Montag) oder Monat ausgeben
  --journal DATEI     DATEI statt des Journals des Programms lesen

WANN ist today, yesterday, ein Wochentag (der letzte, heute eingeschlossen),
7d (sieben Tage vor jetzt) oder ein Datum wie 2026-12-01; ein Tag bei
--until zählt mit. Rückgabewert 5: es wurde noch kein Journal geführt;
1: es lässt sich nicht lesen.
</translation>
    </message>
    <message>
        <source>there is no journal at &quot;%1&quot;: nothing has been recorded yet</source>
        <translation>unter „%1“ gibt es kein Journal: Es wurde noch nichts aufgezeichnet</translation>
    </message>
    <message>
        <source>the journal &quot;%1&quot; cannot be read: %2</source>
        <translation>das Journal „%1“ lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no time: give today, yesterday, a weekday, a number of days such as 7d, or a date such as 2026-12-01</source>
        <translation>„%1“ ist keine Zeitangabe: today, yesterday, einen Wochentag, eine Zahl von Tagen wie 7d oder ein Datum wie 2026-12-01 angeben</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--by takes name, day, week or month</source>
        <translation>--by nimmt name, day, week oder month</translation>
    </message>
    <message>
        <source>--journal needs a file name</source>
        <translation>--journal braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>give either --csv or --json</source>
        <translation>entweder --csv oder --json angeben</translation>
    </message>
    <message>
        <source>--since must come before --until</source>
        <translation>--since muss vor --until liegen</translation>
    </message>
    <message>
        <source>
Time away (while the count stood because you were away):
  away                print away while it stands so, else present
  away-seconds        print the seconds of that time away, or of the
                      count&apos;s last one (0: none)
  away-choice         print what became of the last one: left-out,
                      counted, asking or none
  count-away          count the last time away into the count
  leave-away-out      leave it out (taking it back if it was counted)
</source>
        <translation>
Abwesenheit (solange die Zählung stand, weil Sie abwesend waren):
  away                gibt away aus, solange es so ist, sonst present
  away-seconds        gibt die Sekunden dieser Abwesenheit aus, oder der
                      letzten der Zählung (0: keine)
  away-choice         gibt aus, was aus der letzten wurde: left-out,
                      counted, asking oder none
  count-away          die letzte Abwesenheit in die Zählung einrechnen
  leave-away-out      sie weglassen (wieder abziehen, falls eingerechnet)
</translation>
    </message>
    <message>
        <source>routine needs the name of a routine</source>
        <translation>routine erwartet den Namen einer Routine</translation>
    </message>
    <message>
        <source>
Routines (cycles of steps, such as Pomodoro):
  routine NAME        run the routine NAME from its first step
  next                end the routine&apos;s step and go on to the next
</source>
        <extracomment>Follows the usage text. The command words stay as they are.</extracomment>
        <translation>
Routinen (Zyklen aus Schritten, etwa Pomodoro):
  routine NAME        die Routine NAME ab ihrem ersten Schritt ausführen
  next                den Schritt der Routine beenden und zum nächsten gehen
</translation>
    </message>
</context>
</TS>
