<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutInfo</name>
    <message>
        <source>Please see file &lt;b&gt;%1&lt;/b&gt; for instructions.</source>
        <translation>Consulte el archivo &lt;b&gt;%1&lt;/b&gt; para ver las instrucciones.</translation>
    </message>
    <message>
        <source>If you meet a problem, please write to &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Si encuentra algún problema, escriba a &lt;b&gt;%1&lt;/b&gt;.</translation>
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
        <translation>Uso: vazivazor [opciones]
Mirrowen VaziVazor, un cronómetro y temporizador de cuenta atrás.
Las opciones empiezan por &quot;-&quot; o &quot;/&quot;; un valor va tras dos puntos, como en
-id:Cocina.
  -start               empezar a contar en cuanto se haya iniciado el programa
  -noresume            no continuar la cuenta guardada al cerrar el programa
                       la última vez
  -countdown:DURACIÓN  iniciar al momento una cuenta atrás desde DURACIÓN
                       (25, 1:30, 1h5m, &quot;hasta las 14:30&quot;)
  -countup:DURACIÓN    iniciar al momento una cuenta ascendente desde DURACIÓN
  -routine:NOMBRE      iniciar al momento la rutina NOMBRE
  -id:NOMBRE           mostrar NOMBRE en el título en lugar de
                       &quot;Mirrowen VaziVazor&quot;
  -portable            guardar la configuración en config/ junto al programa
  -nrc, -noreadconfig  no leer el archivo de opciones
  -nwc, -nowriteconfig no escribir archivos de configuración ni crear carpetas
  -dev                 modo de desarrollo: configuración junto al programa
  -log                 indicar en stderr qué servicios del escritorio se
                       eligieron y por qué
  -diag                lo mismo que -log
  --version            mostrar la versión y salir
  --help               mostrar esta ayuda y salir
</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a graphical desktop session.</source>
        <translation>no hay ninguna pantalla en la que abrir una ventana (no está definida ni DISPLAY ni WAYLAND_DISPLAY); inícielo desde una sesión de escritorio gráfica.</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>d, day, days</source>
        <extracomment>Words for days in a typed duration (&quot;2d 3h&quot;): comma-separated, letters only, any case. Give the words of your language (short forms too); the English ones are understood anyway. A word that is also an English unit word keeps its English meaning.</extracomment>
        <translation>d, día, días, dia, dias</translation>
    </message>
    <message>
        <source>h, hr, hrs, hour, hours</source>
        <extracomment>Words for hours in a typed duration (&quot;1h 30m&quot;): comma-separated, as for days.</extracomment>
        <translation>h, hora, horas</translation>
    </message>
    <message>
        <source>m, min, mins, minute, minutes</source>
        <extracomment>Words for minutes in a typed duration (&quot;5 min&quot;): comma-separated, as for days.</extracomment>
        <translation>m, min, mins, minuto, minutos</translation>
    </message>
    <message>
        <source>s, sec, secs, second, seconds</source>
        <extracomment>Words for seconds in a typed duration (&quot;90s&quot;): comma-separated, as for days.</extracomment>
        <translation>s, seg, segs, segundo, segundos</translation>
    </message>
    <message>
        <source>until, at</source>
        <extracomment>Words before a clock time that give the time left until then (&quot;until 14:30&quot;, &quot;at 7&quot;): comma-separated, letters only. The English ones are understood anyway.</extracomment>
        <translation>hasta las, hasta la, hasta, a las, a la</translation>
    </message>
    <message>
        <source>A duration is minutes (25), m:ss (1:30), h:mm:ss (1:02:03), d.hh:mm:ss (1.02:03:04), numbers with units (1h 5m, 90s, 2d 3h, 1.5h) or a clock time after &quot;until&quot; or &quot;at&quot; (until 14:30, at 2:30 pm).</source>
        <translation>Una duración son minutos (25), m:ss (1:30), h:mm:ss (1:02:03), d.hh:mm:ss (1.02:03:04), números con unidades (1h 5m, 90s, 2d 3h, 1.5h) o una hora tras &quot;hasta&quot; o &quot;a las&quot; (hasta las 14:30, a las 2:30 pm).</translation>
    </message>
    <message>
        <source>No duration was given.</source>
        <translation>No se ha indicado ninguna duración.</translation>
    </message>
    <message>
        <source>This is not a duration.</source>
        <translation>Esto no es una duración.</translation>
    </message>
    <message>
        <source>Minutes and seconds after a colon run from 00 to 59, hours after the days from 00 to 23.</source>
        <translation>Los minutos y segundos tras dos puntos van de 00 a 59; las horas tras los días, de 00 a 23.</translation>
    </message>
    <message>
        <source>Each unit can be given only once.</source>
        <translation>Cada unidad solo puede indicarse una vez.</translation>
    </message>
    <message>
        <source>A duration can be at most %1.</source>
        <translation>Una duración puede ser como máximo %1.</translation>
    </message>
    <message>
        <source>This is not a clock time: use 0:00 to 23:59, or 1:00 to 12:59 with am or pm.</source>
        <translation>Esto no es una hora: use de 0:00 a 23:59, o de 1:00 a 12:59 con am o pm.</translation>
    </message>
    <message>
        <source>This clock time does not exist here: the clocks skip it.</source>
        <translation>Esta hora no existe aquí: los relojes se la saltan.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>No se puede escribir el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <translation>No se puede crear la carpeta «%1». %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>It is larger than %1 KiB.</source>
        <translation>Ocupa más de %1 KiB.</translation>
    </message>
</context>
<context>
    <name>IGlobalHotkeys</name>
    <message>
        <source>Bring the timer window back</source>
        <translation>Volver a mostrar la ventana del temporizador</translation>
    </message>
    <message>
        <source>Pause or resume the timer</source>
        <translation>Pausar o reanudar el temporizador</translation>
    </message>
    <message>
        <source>Hot key %1</source>
        <translation>Atajo %1</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>This file is no journal export that can be read: %1</source>
        <translation>Este archivo no es una exportación de diario legible: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation>«%1» no es un texto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>«%1» no es un número entero</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>falta «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no time with an offset: %2</source>
        <translation>«%1» no es una hora con desfase horario: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the value &quot;%2&quot;</source>
        <translation>«%1» tiene el valor «%2»</translation>
    </message>
    <message>
        <source>&quot;format&quot; is not &quot;vazivazor-journal&quot;</source>
        <translation>«format» no es «vazivazor-journal»</translation>
    </message>
    <message>
        <source>version %1 is not known</source>
        <translation>la versión %1 es desconocida</translation>
    </message>
    <message>
        <source>&quot;entries&quot; is missing</source>
        <translation>falta «entries»</translation>
    </message>
    <message>
        <source>an entry is not an object</source>
        <translation>una entrada no es un objeto</translation>
    </message>
    <message>
        <source>an entry has no &quot;id&quot;</source>
        <translation>una entrada no tiene «id»</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Invalid property element: %1</source>
        <translation>Elemento de propiedad no válido: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; no es un valor de coma flotante válido</translation>
    </message>
</context>
<context>
    <name>RoutineFile</name>
    <message numerus="yes">
        <source>…and %n more.</source>
        <translation>
            <numerusform>…y %n más.</numerusform>
            <numerusform>…y %n más.</numerusform>
        </translation>
    </message>
    <message>
        <source>this line is not understood; a line is &quot;step = Work; 25m; down&quot;, &quot;rounds = 4&quot; or &quot;last = Long break; 15m&quot;.</source>
        <translation>no se entiende esta línea; una línea es «step = Work; 25m; down», «rounds = 4» o «last = Long break; 15m».</translation>
    </message>
    <message>
        <source>this line is not inside a routine; a routine begins with its name in brackets, as [Pomodoro].</source>
        <translation>esta línea no está dentro de ninguna rutina; una rutina empieza con su nombre entre corchetes, como [Pomodoro].</translation>
    </message>
    <message>
        <source>a routine has one last step only.</source>
        <translation>una rutina solo tiene un último paso.</translation>
    </message>
    <message>
        <source>the rounds are given twice.</source>
        <translation>las rondas aparecen dos veces.</translation>
    </message>
    <message>
        <source>the rounds must be a whole number from 1 to %1, not &quot;%2&quot;.</source>
        <translation>las rondas deben ser un número entero de 1 a %1, no «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not known here; a routine has step, rounds and last lines.</source>
        <translation>«%1» no se conoce aquí; una rutina tiene líneas step, rounds y last.</translation>
    </message>
    <message>
        <source>the routine &quot;%1&quot; has no steps.</source>
        <translation>la rutina «%1» no tiene pasos.</translation>
    </message>
    <message>
        <source>The routine &quot;%1&quot; was left out.</source>
        <translation>Se ha omitido la rutina «%1».</translation>
    </message>
    <message>
        <source>a second routine named &quot;%1&quot; was left out.</source>
        <translation>se ha omitido una segunda rutina llamada «%1».</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>a routine&apos;s name stands alone in brackets, as [Pomodoro].</source>
        <translation>el nombre de una rutina va solo entre corchetes, como [Pomodoro].</translation>
    </message>
    <message>
        <source>a routine without a name.</source>
        <translation>una rutina sin nombre.</translation>
    </message>
    <message>
        <source>a routine&apos;s name holds a control character.</source>
        <translation>el nombre de una rutina contiene un carácter de control.</translation>
    </message>
    <message>
        <source>a step is a name, a length and a direction: &quot;Work; 25m; down&quot;.</source>
        <translation>un paso es un nombre, una duración y una dirección: «Work; 25m; down».</translation>
    </message>
    <message>
        <source>a step without a name.</source>
        <translation>un paso sin nombre.</translation>
    </message>
    <message>
        <source>a step&apos;s name holds a control character.</source>
        <translation>el nombre de un paso contiene un carácter de control.</translation>
    </message>
    <message>
        <source>the length &quot;%1&quot; of the step &quot;%2&quot; cannot be read. %3</source>
        <translation>no se puede leer la duración «%1» del paso «%2». %3</translation>
    </message>
    <message>
        <source>A step&apos;s length is a duration, not a time of day.</source>
        <translation>La duración de un paso es un intervalo, no una hora del día.</translation>
    </message>
    <message>
        <source>A step cannot be zero seconds long.</source>
        <translation>Un paso no puede durar cero segundos.</translation>
    </message>
    <message>
        <source>Some lines of the routines file &quot;%1&quot; cannot be read; the routines they belong to are left out until the file is corrected:</source>
        <translation>Algunas líneas del archivo de rutinas «%1» no se pueden leer; las rutinas a las que pertenecen se omiten hasta que se corrija el archivo:</translation>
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
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Long break</source>
        <translation>Descanso largo</translation>
    </message>
    <message>
        <source>52/17</source>
        <translation>52/17</translation>
    </message>
    <message>
        <source>Workout</source>
        <translation>Entrenamiento</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Reposo</translation>
    </message>
</context>
<context>
    <name>ShippedPresetNames</name>
    <message>
        <source>Black tea</source>
        <translation>Té negro</translation>
    </message>
    <message>
        <source>Green tea</source>
        <translation>Té verde</translation>
    </message>
    <message>
        <source>Hard-boiled egg</source>
        <translation>Huevo duro</translation>
    </message>
    <message>
        <source>Long break</source>
        <translation>Descanso largo</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>Short break</source>
        <translation>Descanso corto</translation>
    </message>
    <message>
        <source>Soft-boiled egg</source>
        <translation>Huevo pasado por agua</translation>
    </message>
</context>
<context>
    <name>TAlarmSettingsDialog</name>
    <message>
        <source>Alarm Settings</source>
        <translation>Configuración de la alarma</translation>
    </message>
    <message>
        <source>The sound theme&apos;s alarm</source>
        <translation>La alarma del tema de sonido</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>&amp;Repeat the sound until dismissed (5 minutes at most)</source>
        <translation>&amp;Repetir el sonido hasta descartarlo (5 minutos como máximo)</translation>
    </message>
    <message>
        <source> s before the end</source>
        <translation> s antes del final</translation>
    </message>
    <message>
        <source>Play the sound with the &amp;warning</source>
        <translation>Re&amp;producir el sonido con el aviso</translation>
    </message>
    <message>
        <source>Sound &amp;file:</source>
        <translation>&amp;Archivo de sonido:</translation>
    </message>
    <message>
        <source>W&amp;arning:</source>
        <translation>A&amp;viso:</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Sonido de la alarma</translation>
    </message>
    <message>
        <source>Sounds (*.oga *.ogg *.wav);;All files (*)</source>
        <translation>Sonidos (*.oga *.ogg *.wav);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Elegir un archivo de sonido</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Archivo de sonido</translation>
    </message>
    <message>
        <source>Clear the sound file</source>
        <translation>Vaciar el archivo de sonido</translation>
    </message>
    <message>
        <source>The sound theme&apos;s sound for a finished task</source>
        <translation>El sonido de tarea terminada del tema de sonido</translation>
    </message>
    <message>
        <source>Sound file for the end of a routine</source>
        <translation>Archivo de sonido para el final de una rutina</translation>
    </message>
    <message>
        <source>Choose a sound file for the end of a routine</source>
        <translation>Elegir un archivo de sonido para el final de una rutina</translation>
    </message>
    <message>
        <source>Sound at the &amp;end of a routine:</source>
        <translation>Sonido al &amp;final de una rutina:</translation>
    </message>
    <message>
        <source>Clear the sound file for the end of a routine</source>
        <translation>Vaciar el archivo de sonido del final de una rutina</translation>
    </message>
    <message>
        <source>Brow&amp;se...</source>
        <translation>Exa&amp;minar...</translation>
    </message>
</context>
<context>
    <name>TAlertController</name>
    <message>
        <source>Time is up</source>
        <translation>Se acabó el tiempo</translation>
    </message>
    <message>
        <source>%1: time is up</source>
        <translation>%1: se acabó el tiempo</translation>
    </message>
    <message>
        <source>Counted down from %1, ended at %2.</source>
        <translation>Cuenta atrás desde %1, terminada a las %2.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Quedan %1</translation>
    </message>
    <message>
        <source>%1: %2 left</source>
        <translation>%1: quedan %2</translation>
    </message>
    <message>
        <source>The count-down from %1 ends at %2.</source>
        <translation>La cuenta atrás desde %1 termina a las %2.</translation>
    </message>
    <message>
        <source>&amp;Alarm</source>
        <translation>&amp;Alarma</translation>
    </message>
    <message>
        <source>&amp;Play a Sound</source>
        <translation>&amp;Reproducir un sonido</translation>
    </message>
    <message>
        <source>&amp;Repeat the Sound Until Dismissed</source>
        <translation>Re&amp;petir el sonido hasta descartarlo</translation>
    </message>
    <message>
        <source>Bring the Window to the &amp;Front</source>
        <translation>Traer la ventana al &amp;frente</translation>
    </message>
    <message>
        <source>&amp;Warn Before the End</source>
        <translation>&amp;Avisar antes del final</translation>
    </message>
    <message>
        <source>&amp;Count Down While I Am Away</source>
        <translation>&amp;Seguir la cuenta atrás en mi ausencia</translation>
    </message>
    <message>
        <source>Alarm &amp;Settings...</source>
        <translation>&amp;Configuración de la alarma...</translation>
    </message>
    <message>
        <source>Wait Before the &amp;Next Step of a Routine</source>
        <translation>&amp;Esperar antes del siguiente paso de una rutina</translation>
    </message>
</context>
<context>
    <name>TEventCommands</name>
    <message>
        <source>Sample timer</source>
        <extracomment>A timer name that &quot;Try it&quot; gives the command (VAZIVAZOR_NAME).</extracomment>
        <translation>Temporizador de ejemplo</translation>
    </message>
    <message>
        <source>Sample routine</source>
        <extracomment>A routine name that &quot;Try it&quot; gives the command (VAZIVAZOR_ROUTINE).</extracomment>
        <translation>Rutina de ejemplo</translation>
    </message>
    <message>
        <source>Sample step</source>
        <extracomment>A routine step name that &quot;Try it&quot; gives the command (VAZIVAZOR_STEP).</extracomment>
        <translation>Paso de ejemplo</translation>
    </message>
</context>
<context>
    <name>TEventCommandsDialog</name>
    <message>
        <source>&amp;Start:</source>
        <translation>&amp;Inicio:</translation>
    </message>
    <message>
        <source>&amp;Pause:</source>
        <translation>&amp;Pausa:</translation>
    </message>
    <message>
        <source>&amp;Resume:</source>
        <translation>&amp;Reanudación:</translation>
    </message>
    <message>
        <source>&amp;Away (no input):</source>
        <extracomment>The count was suspended: nobody used keyboard or mouse for a while.</extracomment>
        <translation>A&amp;usente (sin actividad):</translation>
    </message>
    <message>
        <source>&amp;Back:</source>
        <extracomment>A suspended count goes on: the user is back at keyboard or mouse.</extracomment>
        <translation>&amp;De vuelta:</translation>
    </message>
    <message>
        <source>S&amp;top:</source>
        <translation>De&amp;tención:</translation>
    </message>
    <message>
        <source>Reached &amp;zero:</source>
        <translation>Cero alcan&amp;zado:</translation>
    </message>
    <message>
        <source>&amp;Warning:</source>
        <extracomment>The alarm&apos;s warning shortly before a count-down ends.</extracomment>
        <translation>A&amp;viso:</translation>
    </message>
    <message>
        <source>Routine st&amp;ep:</source>
        <translation>Pa&amp;so de rutina:</translation>
    </message>
    <message>
        <source>Event Commands</source>
        <translation>Comandos de eventos</translation>
    </message>
    <message numerus="yes">
        <source>Each command runs with /bin/sh in your home folder when its event happens. The variables VAZIVAZOR_EVENT, VAZIVAZOR_VALUE (seconds), VAZIVAZOR_NAME, VAZIVAZOR_DIRECTION and others tell it what happened. A command still running after %n s is ended.</source>
        <translation>
            <numerusform>Cada comando se ejecuta con /bin/sh en su carpeta personal cuando ocurre su evento. Las variables VAZIVAZOR_EVENT, VAZIVAZOR_VALUE (segundos), VAZIVAZOR_NAME, VAZIVAZOR_DIRECTION y otras le indican qué ha ocurrido. Un comando que siga en ejecución después de %n s se termina.</numerusform>
            <numerusform>Cada comando se ejecuta con /bin/sh en su carpeta personal cuando ocurre su evento. Las variables VAZIVAZOR_EVENT, VAZIVAZOR_VALUE (segundos), VAZIVAZOR_NAME, VAZIVAZOR_DIRECTION y otras le indican qué ha ocurrido. Un comando que siga en ejecución después de %n s se termina.</numerusform>
        </translation>
    </message>
    <message>
        <source>Command at %1</source>
        <translation>Comando para %1</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Try the command at %1</source>
        <translation>Probar el comando para %1</translation>
    </message>
    <message>
        <source>Output of the command</source>
        <translation>Salida del comando</translation>
    </message>
    <message>
        <source>Running the command at %1...</source>
        <translation>Ejecutando el comando para %1...</translation>
    </message>
    <message>
        <source>the command ended with exit status %1.</source>
        <translation>el comando terminó con el código de salida %1.</translation>
    </message>
    <message>
        <source>the command was ended by signal %1.</source>
        <translation>el comando fue terminado por la señal %1.</translation>
    </message>
    <message numerus="yes">
        <source>the command was still running after %n s and was ended.</source>
        <translation>
            <numerusform>el comando seguía en ejecución tras %n s y se terminó.</numerusform>
            <numerusform>el comando seguía en ejecución tras %n s y se terminó.</numerusform>
        </translation>
    </message>
    <message>
        <source>the command could not be started (%1).</source>
        <translation>no se pudo iniciar el comando (%1).</translation>
    </message>
    <message>
        <source>Event &amp;Commands...</source>
        <translation>Co&amp;mandos de eventos...</translation>
    </message>
</context>
<context>
    <name>THistoryWindow</name>
    <message>
        <source>Counted</source>
        <translation>Contado</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>No journal is kept: the program writes no files (-nwc or read-only media).</source>
        <translation>No se lleva diario: el programa no escribe archivos (-nwc o soporte de solo lectura).</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; cannot be opened: %2</source>
        <translation>No se puede abrir el diario «%1»: %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>From - To</source>
        <translation>Desde - hasta</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Any name</source>
        <translation>Cualquier nombre</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Intervals of the entry</source>
        <translation>Intervalos de la entrada</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Count &amp;Away Time</source>
        <translation>Contar la &amp;ausencia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Totals per name</source>
        <translation>Totales por nombre</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Totals per day</source>
        <translation>Totales por día</translation>
    </message>
    <message>
        <source>Time counted per day</source>
        <translation>Tiempo contado por día</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Undo Delete</source>
        <translation>&amp;Deshacer eliminación</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exportar &amp;CSV...</translation>
    </message>
    <message>
        <source>Export &amp;JSON...</source>
        <translation>Exportar &amp;JSON...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Leave &amp;Away Time Out</source>
        <translation>No contar la &amp;ausencia</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Entradas: %1</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Contando</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Asleep</source>
        <translation>Suspendido</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Entries deleted: %1. Ctrl+Z brings them back.</source>
        <translation>Entradas eliminadas: %1. Ctrl+Z las recupera.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be a journal export.</source>
        <translation>«%1» es demasiado grande para ser una exportación de diario.</translation>
    </message>
    <message>
        <source>Imported %1 entries; %2 were in the journal already.</source>
        <translation>%1 entradas importadas; %2 ya estaban en el diario.</translation>
    </message>
    <message>
        <source>Export as JSON</source>
        <translation>Exportar como JSON</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Exportar como CSV</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Archivos JSON (*.json)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exported to &quot;%1&quot;.</source>
        <translation>Exportado a «%1».</translation>
    </message>
    <message>
        <source>Import a Journal Export</source>
        <translation>Importar una exportación de diario</translation>
    </message>
</context>
<context>
    <name>TJournalEntryModel</name>
    <message>
        <source>Open</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Reached zero</source>
        <translation>Llegó a cero</translation>
    </message>
    <message>
        <source>Program closed</source>
        <translation>Programa cerrado</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Contado</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminó</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>TJournalRecorder</name>
    <message>
        <source>The journal %1 is damaged (%2) and could not be moved aside (%3). The count goes on, but it is not recorded.</source>
        <translation>El diario %1 está dañado (%2) y no se pudo apartar (%3). La cuenta continúa, pero no se registra.</translation>
    </message>
    <message>
        <source>The journal %1 was damaged (%2). It was moved aside as %3 and a new, empty journal was started. The count goes on.</source>
        <translation>El diario %1 estaba dañado (%2). Se apartó como %3 y se empezó un diario nuevo y vacío. La cuenta continúa.</translation>
    </message>
    <message>
        <source>The journal %1 was written by a newer version of VaziVazor. It is left as it is; the count goes on, but it is not recorded.</source>
        <translation>El diario %1 fue escrito por una versión más reciente de VaziVazor. Se deja como está; la cuenta continúa, pero no se registra.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be opened (%2). The count goes on, but it is not recorded.</source>
        <translation>No se puede abrir el diario %1 (%2). La cuenta continúa, pero no se registra.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be written (%2). The count goes on; what happens is written to the journal once that works again.</source>
        <translation>No se puede escribir en el diario %1 (%2). La cuenta continúa; lo que ocurra se escribirá en el diario en cuanto vuelva a ser posible.</translation>
    </message>
</context>
<context>
    <name>TLapList</name>
    <message>
        <source>Lap</source>
        <translation>Vuelta</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Parcial</translation>
    </message>
    <message>
        <source>Lap time</source>
        <translation>Tiempo de vuelta</translation>
    </message>
</context>
<context>
    <name>TLapPanel</name>
    <message>
        <source>Lap</source>
        <translation>Vuelta</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Parcial</translation>
    </message>
    <message>
        <source>Lap time</source>
        <translation>Tiempo de vuelta</translation>
    </message>
    <message>
        <source>The lap list is full: VaziVazor keeps at most %1 laps of a count.</source>
        <translation>La lista de vueltas está llena: VaziVazor guarda como máximo %1 vueltas por cuenta.</translation>
    </message>
</context>
<context>
    <name>TRoutineEditor</name>
    <message>
        <source>Routines</source>
        <translation>Rutinas</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>&amp;Add Step</source>
        <translation>&amp;Añadir paso</translation>
    </message>
    <message>
        <source>&amp;Remove Step</source>
        <translation>&amp;Quitar paso</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>R&amp;ounds:</source>
        <translation>&amp;Rondas:</translation>
    </message>
    <message>
        <source>New routine</source>
        <translation>Nueva rutina</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The first step of a new routine.</extracomment>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>A new step of a routine.</extracomment>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Every routine needs a name.</source>
        <translation>Cada rutina necesita un nombre.</translation>
    </message>
    <message>
        <source>Two routines are named &quot;%1&quot;.</source>
        <translation>Dos rutinas se llaman «%1».</translation>
    </message>
    <message>
        <source>Step %1 of &quot;%2&quot; needs a name.</source>
        <translation>El paso %1 de «%2» necesita un nombre.</translation>
    </message>
    <message>
        <source>The length of the step &quot;%1&quot; of &quot;%2&quot; cannot be read. %3</source>
        <translation>No se puede leer la duración del paso «%1» de «%2». %3</translation>
    </message>
    <message>
        <source>The routine &quot;%1&quot; has no steps.</source>
        <translation>La rutina «%1» no tiene pasos.</translation>
    </message>
    <message>
        <source>Lengths as the set-value dialog takes them (25, 1:30, 1h 5m); direction &quot;up&quot; or &quot;down&quot;.</source>
        <extracomment>The words &quot;up&quot; and &quot;down&quot; stay as they are: the routines file uses them.</extracomment>
        <translation>Duraciones como en el diálogo de valor (25, 1:30, 1h 5m); dirección «up» o «down».</translation>
    </message>
    <message>
        <source>The last step comes once, af&amp;ter the rounds</source>
        <translation>El último paso va una vez, &amp;después de las rondas</translation>
    </message>
    <message>
        <source>Na&amp;me:</source>
        <translation>No&amp;mbre:</translation>
    </message>
    <message>
        <source>The direction of the step &quot;%1&quot; of &quot;%2&quot; is &quot;up&quot; or &quot;down&quot;.</source>
        <translation>La dirección del paso «%1» de «%2» es «up» o «down».</translation>
    </message>
</context>
<context>
    <name>TRoutinePicker</name>
    <message>
        <source> ...or run a routine </source>
        <translation> ...o iniciar una rutina </translation>
    </message>
    <message>
        <source>Routines</source>
        <translation>Rutinas</translation>
    </message>
    <message>
        <source>&amp;Run Routine</source>
        <translation>&amp;Iniciar rutina</translation>
    </message>
</context>
<context>
    <name>TRoutineRunner</name>
    <message>
        <source>%1 · %2 of %3</source>
        <extracomment>The step of a routine on display and where it stands: &quot;Work · 2 of 4&quot; (the round, or the step when the routine has one round).</extracomment>
        <translation>%1 · %2 de %3</translation>
    </message>
</context>
<context>
    <name>TStopWatch</name>
    <message>
        <source>Stopwatch cannot start in %1 mode, because initial time value is zero seconds. (Cannot count down from zero.)</source>
        <translation>El cronómetro no puede iniciarse en modo %1 porque el valor de tiempo inicial es cero segundos. (No se puede contar hacia atrás desde cero.)</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>En reposo</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>The direction of counting, shown in the status bar after &quot;Mode:&quot;</extracomment>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Cannot add %1: the count would pass %2.</source>
        <translation>No se puede añadir %1: la cuenta superaría %2.</translation>
    </message>
</context>
<context>
    <name>TStopWatchConfig</name>
    <message>
        <source>Configuration settings have been reset to default.</source>
        <translation>La configuración se ha restablecido a los valores predeterminados.</translation>
    </message>
    <message>
        <source>Your file could not be kept as a copy (%1), so it will not be written over.</source>
        <translation>No se pudo guardar una copia de su archivo (%1), así que no se sobrescribirá.</translation>
    </message>
    <message>
        <source>Your file was kept as %1.</source>
        <translation>Se ha guardado una copia de su archivo como %1.</translation>
    </message>
</context>
<context>
    <name>TTimeAwayController</name>
    <message>
        <source>The count stood still while you were away. Count the time away, or leave it out?</source>
        <translation>La cuenta se detuvo mientras estaba ausente. ¿Contar el tiempo de ausencia o dejarlo fuera?</translation>
    </message>
    <message>
        <source>Count it</source>
        <translation>Contarlo</translation>
    </message>
    <message>
        <source>Leave it out</source>
        <translation>Dejarlo fuera</translation>
    </message>
    <message>
        <source>When I &amp;Return</source>
        <translation>Al &amp;regresar</translation>
    </message>
    <message>
        <source>&amp;Leave the Time Away Out</source>
        <translation>&amp;No contar el tiempo de ausencia</translation>
    </message>
    <message>
        <source>&amp;Count the Time Away</source>
        <translation>&amp;Contar el tiempo de ausencia</translation>
    </message>
    <message>
        <source>&amp;Ask</source>
        <translation>&amp;Preguntar</translation>
    </message>
    <message>
        <source>Away as Soon as the &amp;Screen Is Locked</source>
        <translation>Ausente en cuanto se &amp;bloquea la pantalla</translation>
    </message>
    <message>
        <source>Away for %1</source>
        <extracomment>%1: how long, as m:ss or h:mm:ss (&quot;Away for 12:05&quot;)</extracomment>
        <translation>Ausente durante %1</translation>
    </message>
</context>
<context>
    <name>TTimeValue</name>
    <message>
        <source>Cannot set hours value to %1</source>
        <translation>No se puede establecer el valor de las horas en %1</translation>
    </message>
    <message>
        <source>Cannot set minutes value to %1</source>
        <translation>No se puede establecer el valor de los minutos en %1</translation>
    </message>
    <message>
        <source>Cannot set seconds value to %1</source>
        <translation>No se puede establecer el valor de los segundos en %1</translation>
    </message>
    <message numerus="yes">
        <source>Stopwatch cannot count beyond %n days and will be reset.</source>
        <translation>
            <numerusform>El cronómetro no puede contar más de %n día y se restablecerá.</numerusform>
            <numerusform>El cronómetro no puede contar más de %n días y se restablecerá.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTimerSetForm</name>
    <message>
        <source>Set timer value</source>
        <translation>Establecer el valor del temporizador</translation>
    </message>
    <message>
        <source> set initial timer value </source>
        <extracomment>Frame title; keep the blanks at both ends.</extracomment>
        <translation> establecer el valor inicial del temporizador </translation>
    </message>
    <message>
        <source>25, 1:30, 1h 5m, until 14:30 ...</source>
        <translation>25, 1:30, 1h 5m, hasta las 14:30 ...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>&amp;Type a duration:</source>
        <translation>&amp;Escriba una duración:</translation>
    </message>
    <message>
        <source>&amp;Days</source>
        <translation>&amp;Días</translation>
    </message>
    <message>
        <source>&amp;Hours</source>
        <translation>&amp;Horas</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Minutos</translation>
    </message>
    <message>
        <source>&amp;Seconds</source>
        <translation>&amp;Segundos</translation>
    </message>
    <message>
        <source> ...or use a preset </source>
        <extracomment>Frame title; keep the blanks at both ends.</extracomment>
        <translation> ...o use un preajuste </translation>
    </message>
    <message>
        <source>Select preset or enter a new name</source>
        <translation>Seleccione un preajuste o escriba un nombre nuevo</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Preajustes</translation>
    </message>
    <message>
        <source>&amp;Load preset</source>
        <translation>&amp;Cargar preajuste</translation>
    </message>
    <message>
        <source>S&amp;ave preset</source>
        <translation>&amp;Guardar preajuste</translation>
    </message>
    <message>
        <source>D&amp;elete preset</source>
        <translation>E&amp;liminar preajuste</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Count D&amp;OWN</source>
        <extracomment>The OK button: starts the count. Short: the button is about 110 pixels wide.</extracomment>
        <translation>Cuenta desce&amp;ndente</translation>
    </message>
    <message>
        <source>Count &amp;UP</source>
        <translation>Cuenta &amp;ascendente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>This preset name cannot be used</source>
        <translation>No se puede usar este nombre de preajuste</translation>
    </message>
    <message>
        <source>A preset name cannot contain a &lt;b&gt;;&lt;/b&gt; (semicolon) or a line break. Please enter another name.</source>
        <translation>Un nombre de preajuste no puede contener un &lt;b&gt;;&lt;/b&gt; (punto y coma) ni un salto de línea. Escriba otro nombre.</translation>
    </message>
</context>
<context>
    <name>TWatchMainForm</name>
    <message>
        <source>VaziVazor state: %1</source>
        <translation>Estado de VaziVazor: %1</translation>
    </message>
    <message>
        <source>VaziVazor stopped</source>
        <translation>VaziVazor detenido</translation>
    </message>
    <message>
        <source>VaziVazor stopped at %1 %2</source>
        <translation>VaziVazor detenido el %1 a las %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Stop the timer now?&lt;/b&gt;</source>
        <translation>&lt;b&gt;¿Detener el temporizador ahora?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>The start button and menu item: short, the button is 110 pixels wide.</extracomment>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Copy Laps</source>
        <translation>&amp;Copiar vueltas</translation>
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
        <translation>Establecer el &amp;valor inicial e iniciar...</translation>
    </message>
    <message>
        <source>Count &amp;Up</source>
        <translation>Cuenta &amp;ascendente</translation>
    </message>
    <message>
        <source>Count &amp;Down</source>
        <translation>Cuenta &amp;descendente</translation>
    </message>
    <message>
        <source>Cl&amp;ear Display</source>
        <translation>Limpiar pa&amp;ntalla</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimizar</translation>
    </message>
    <message>
        <source>R&amp;estore</source>
        <translation>R&amp;estaurar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Stay on T&amp;op</source>
        <translation>Siempre &amp;encima</translation>
    </message>
    <message>
        <source>Show Time in &amp;Window Title</source>
        <translation>Mostrar el tiempo en el título de la &amp;ventana</translation>
    </message>
    <message>
        <source>&amp;Transparent when Deactivated</source>
        <translation>&amp;Transparente al desactivarse</translation>
    </message>
    <message>
        <source>&amp;Blink Time Display</source>
        <translation>&amp;Parpadear el tiempo</translation>
    </message>
    <message>
        <source>&amp;Dim Time Display</source>
        <translation>&amp;Atenuar el tiempo</translation>
    </message>
    <message>
        <source>S&amp;uspend on No Input</source>
        <translation>S&amp;uspender sin actividad</translation>
    </message>
    <message>
        <source>Minimi&amp;ze on Start</source>
        <translation>Minimi&amp;zar al iniciar</translation>
    </message>
    <message>
        <source>On Restart Resume from &amp;Last Count</source>
        <translation>Al reiniciar, reanudar desde la ú&amp;ltima cuenta</translation>
    </message>
    <message>
        <source>Time Display &amp;Font...</source>
        <translation>&amp;Fuente del tiempo...</translation>
    </message>
    <message>
        <source>Time Display &amp;Color...</source>
        <translation>&amp;Color del tiempo...</translation>
    </message>
    <message>
        <source>Time Display &amp;Dimmed Color...</source>
        <translation>Color &amp;atenuado del tiempo...</translation>
    </message>
    <message>
        <source>&amp;Background Color...</source>
        <translation>Color de fo&amp;ndo...</translation>
    </message>
    <message>
        <source>&amp;Reset Font and Color</source>
        <translation>&amp;Restablecer fuente y color</translation>
    </message>
    <message>
        <source>Display when &amp;Paused</source>
        <translation>Vista en &amp;pausa</translation>
    </message>
    <message>
        <source>&amp;Fonts and Colors</source>
        <translation>&amp;Fuentes y colores</translation>
    </message>
    <message>
        <source>&amp;Start: down</source>
        <extracomment>The start button for a count-down (and &quot;&amp;Start: up&quot; for a count-up): at most about 14 characters, the button is 110 pixels wide.</extracomment>
        <translation>&amp;Iniciar ↓</translation>
    </message>
    <message>
        <source>&amp;Start: up</source>
        <translation>&amp;Iniciar ↑</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>About Mirrowen Stopwatch</source>
        <translation>Acerca de Mirrowen Stopwatch</translation>
    </message>
    <message>
        <source>A simple timer for Linux desktops.</source>
        <translation>Un temporizador sencillo para escritorios Linux.</translation>
    </message>
    <message>
        <source>Show &amp;help info</source>
        <translation>Mostrar la &amp;ayuda</translation>
    </message>
    <message>
        <source>Hide &amp;help info</source>
        <translation>Ocultar la &amp;ayuda</translation>
    </message>
    <message>
        <source>Visit program page</source>
        <translation>Visitar la página del programa</translation>
    </message>
    <message>
        <source>Count-down progress</source>
        <translation>Progreso de la cuenta atrás</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Total minutes</source>
        <translation>Minutos totales</translation>
    </message>
    <message>
        <source>Total seconds</source>
        <translation>Segundos totales</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Starts, pauses or resumes the timer (F9)</source>
        <translation>Inicia, pausa o reanuda el temporizador (F9)</translation>
    </message>
    <message>
        <source>Stops the timer (Shift+F9)</source>
        <translation>Detiene el temporizador (Mayús+F9)</translation>
    </message>
    <message>
        <source>Opens the options menu</source>
        <translation>Abre el menú de opciones</translation>
    </message>
    <message>
        <source>Version:  </source>
        <extracomment>Status-bar label before the version number; keep the two blanks at the end.</extracomment>
        <translation>Versión:  </translation>
    </message>
    <message>
        <source>State:  </source>
        <extracomment>Status-bar label before the state (Idle, Running, ...); keep the two blanks at the end.</extracomment>
        <translation>Estado:  </translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>State of the timer</source>
        <translation>Estado del temporizador</translation>
    </message>
    <message>
        <source>Direction of the next count</source>
        <translation>Dirección de la próxima cuenta</translation>
    </message>
    <message>
        <source>&lt;b&gt;Resume file detected.&lt;/b&gt; Start stopwatch from previously saved value?</source>
        <translation>&lt;b&gt;Se ha encontrado un archivo de reanudación.&lt;/b&gt; ¿Iniciar el cronómetro desde el valor guardado anteriormente?</translation>
    </message>
    <message>
        <source>Set initial timer value</source>
        <translation>Establecer el valor inicial del temporizador</translation>
    </message>
    <message numerus="yes">
        <source>%n min left</source>
        <extracomment>Total minutes left while counting down (&quot;12 min left&quot;); short, the pane is 165 pixels wide.</extracomment>
        <translation>
            <numerusform>%n min restante</numerusform>
            <numerusform>%n min restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n s left</source>
        <extracomment>Total seconds left while counting down (&quot;754 s left&quot;); short, as the minutes.</extracomment>
        <translation>
            <numerusform>%n s restante</numerusform>
            <numerusform>%n s restantes</numerusform>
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
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reanudar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>De&amp;tener</translation>
    </message>
    <message>
        <source>&amp;Lap</source>
        <translation>V&amp;uelta</translation>
    </message>
    <message>
        <source>Start &amp;from Last Value</source>
        <translation>Iniciar desde el ú&amp;ltimo valor</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>&amp;Do not ask again in the future</source>
        <translation>No &amp;volver a preguntar</translation>
    </message>
    <message>
        <source>VaziVazor is waiting for the user to set the timer value; try again once the dialog is closed.</source>
        <translation>VaziVazor está esperando a que el usuario fije el valor del temporizador; inténtelo de nuevo cuando se cierre el diálogo.</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historial...</translation>
    </message>
    <message>
        <source>Step of the routine</source>
        <translation>Paso de la rutina</translation>
    </message>
    <message>
        <source>%1 is done</source>
        <translation>%1 ha terminado</translation>
    </message>
    <message>
        <source>The last step, %1, has ended.</source>
        <translation>El último paso, %1, ha terminado.</translation>
    </message>
    <message>
        <source>%1 has ended</source>
        <translation>%1 ha terminado</translation>
    </message>
    <message>
        <source>%1: %2 is next.</source>
        <translation>%1: lo siguiente es %2.</translation>
    </message>
    <message>
        <source>Start %1</source>
        <extracomment>The notification&apos;s button that starts the next step of a routine: &quot;Start Break&quot;.</extracomment>
        <translation>Empezar %1</translation>
    </message>
    <message>
        <source>%1: %2 begins now.</source>
        <translation>%1: %2 empieza ahora.</translation>
    </message>
    <message>
        <source>Rout&amp;ines...</source>
        <translation>Rut&amp;inas...</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Siguiente: %1</translation>
    </message>
    <message>
        <source>There is no routine named &quot;%1&quot;.</source>
        <translation>No hay ninguna rutina llamada «%1».</translation>
    </message>
</context>
<context>
    <name>vazivazorctl</name>
    <message>
        <source>%1 needs a duration: seconds, or a duration such as 1h 5m</source>
        <translation>%1 necesita una duración: segundos, o una duración como 1h 5m</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of seconds from 0 to 4294967295</source>
        <translation>&quot;%1&quot; no es un número de segundos de 0 a 4294967295</translation>
    </message>
    <message>
        <source>%1 takes at most 2147483647 seconds</source>
        <translation>%1 admite como máximo 2147483647 segundos</translation>
    </message>
    <message>
        <source>direction takes &quot;up&quot; or &quot;down&quot;</source>
        <translation>direction admite &quot;up&quot; o &quot;down&quot;</translation>
    </message>
    <message>
        <source>%1 takes no value, but &quot;%2&quot; was given</source>
        <translation>%1 no admite ningún valor, pero se ha indicado &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--id needs the instance&apos;s id</source>
        <translation>--id necesita el id de la instancia</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opción desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se ha indicado ninguna orden</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>orden desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot reach the D-Bus session bus: %1</source>
        <translation>no se puede acceder al bus de sesión de D-Bus: %1</translation>
    </message>
    <message>
        <source>cannot list the running instances: %1</source>
        <translation>no se pueden listar las instancias en ejecución: %1</translation>
    </message>
    <message>
        <source>no running instance has the id &quot;%1&quot;</source>
        <translation>ninguna instancia en ejecución tiene el id &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no VaziVazor instance is running</source>
        <translation>no hay ninguna instancia de VaziVazor en ejecución</translation>
    </message>
    <message>
        <source>several running instances have the id &quot;%1&quot;</source>
        <translation>varias instancias en ejecución tienen el id &quot;%1&quot;</translation>
    </message>
    <message>
        <source>several instances are running; choose one with --id ID</source>
        <translation>hay varias instancias en ejecución; elija una con --id ID</translation>
    </message>
    <message>
        <source>the command failed: %1</source>
        <translation>la orden ha fallado: %1</translation>
    </message>
    <message>
        <source>the query failed: %1</source>
        <translation>la consulta ha fallado: %1</translation>
    </message>
    <message>
        <source>Try &quot;vazivazorctl --help&quot; for more information.</source>
        <translation>Pruebe &quot;vazivazorctl --help&quot; para más información.</translation>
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
        <translation>Uso: vazivazorctl [--id ID] [--no-wait] ORDEN [VALOR]
Controla un temporizador Mirrowen VaziVazor en ejecución.

Órdenes:
  start               iniciar el temporizador (la cuenta atrás pide el valor)
  pause               pausar el temporizador en marcha
  resume              reanudar el temporizador en pausa
  stop                detener el temporizador sin preguntar
  toggle              iniciar, pausar o reanudar, según el estado
  start-from DURACIÓN iniciar desde un valor en la dirección seleccionada
  add DURACIÓN        añadir tiempo a la cuenta en marcha o en pausa
  sub DURACIÓN        quitarle tiempo (una cuenta atrás llevada a cero termina)
  lap                 registrar una vuelta de la cuenta ascendente en marcha
  direction up|down   seleccionar la dirección de la próxima cuenta (solo en
                      reposo)
  dismiss             silenciar la alarma de una cuenta atrás que ha terminado
  exit                cerrar el programa
  state               mostrar el estado: idle, running, paused o suspended
  value               mostrar el valor en segundos (el tiempo restante en la
                      cuenta atrás)
  direction           mostrar la dirección: up o down
  alarm               mostrar si la alarma suena: ringing o silent
  list                mostrar las instancias en ejecución: PID, estado e id
  watch               mostrar &quot;ESTADO D.HH:MM:SS&quot; al momento y en cada cambio
                      (cada segundo mientras corre una cuenta) hasta que se
                      interrumpa

Opciones:
  --id ID             elegir la instancia cuyo id (la palabra con la que acaba
                      el título de su ventana) es ID; necesario si hay varias
  --no-wait           enviar una orden sin esperar a que se haya ejecutado
  -h, --help          mostrar esta ayuda
  --version           mostrar la versión

DURACIÓN es un número de segundos (90) o una duración como la acepta la ventana
del temporizador: 25m, 1:30 (m:ss), 1:02:03 (h:mm:ss), 1.02:03:04 (d.hh:mm:ss),
1h 5m, 90s, 1.5h, o &quot;hasta las 14:30&quot; / &quot;a las 2:30 pm&quot; (el tiempo que queda
hasta entonces). A diferencia de la ventana, un número solo son segundos, para
que los scripts sigan funcionando.

Estado de salida: 0 hecho, 1 no se pudo contactar con la instancia o la
rechazó, 2 argumentos incorrectos, 3 ninguna instancia en ejecución (o ninguna
con ese id), 4 varias instancias en ejecución y ninguna elegida.
</translation>
    </message>
    <message>
        <source>--format needs a template such as &quot;{state} {value}&quot;</source>
        <translation>--format necesita una plantilla como &quot;{state} {value}&quot;</translation>
    </message>
    <message>
        <source>--json and --format go only with watch</source>
        <translation>--json y --format solo van con watch</translation>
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
watch sigue cuando el programa termina: muestra &quot;gone&quot; y espera al siguiente
(sin --id, la instancia iniciada primero). Su salida para barras de estado:
  --json              un objeto JSON por línea, como lo leen los módulos custom
                      de waybar (text, tooltip, class, alt, percentage)
  --format PLANTILLA  una línea a partir de PLANTILLA con {value}, {short},
                      {seconds}, {state}, {name}, {id}, {direction}, {left} y
                      {percentage} rellenados (i3blocks, polybar, tmux)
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
El diario (leído de su archivo; el programa no necesita estar en marcha):
  log [--since CUÁNDO] [--until CUÁNDO] [--name NOMBRE] [--csv | --json]
                      mostrar los conteos registrados, el más reciente primero
  total [--by name|day|week|month] [--since CUÁNDO] [--until CUÁNDO]
        [--csv | --json]
                      mostrar el tiempo contado por día (por defecto),
                      nombre, semana (desde el lunes) o mes
  --journal ARCHIVO   leer ARCHIVO en lugar del diario del programa

CUÁNDO es today, yesterday, un día de la semana (el último, hoy incluido),
7d (siete días antes de ahora) o una fecha como 2026-12-01; un día dado a
--until se incluye. Código de salida 5: aún no se lleva diario;
1: no se puede leer.
</translation>
    </message>
    <message>
        <source>there is no journal at &quot;%1&quot;: nothing has been recorded yet</source>
        <translation>no hay diario en «%1»: aún no se ha registrado nada</translation>
    </message>
    <message>
        <source>the journal &quot;%1&quot; cannot be read: %2</source>
        <translation>no se puede leer el diario «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no time: give today, yesterday, a weekday, a number of days such as 7d, or a date such as 2026-12-01</source>
        <translation>«%1» no es una fecha: indique today, yesterday, un día de la semana, un número de días como 7d o una fecha como 2026-12-01</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>--by takes name, day, week or month</source>
        <translation>--by admite name, day, week o month</translation>
    </message>
    <message>
        <source>--journal needs a file name</source>
        <translation>--journal necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>give either --csv or --json</source>
        <translation>indique --csv o --json, no ambos</translation>
    </message>
    <message>
        <source>--since must come before --until</source>
        <translation>--since debe ser anterior a --until</translation>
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
Ausencia (mientras la cuenta estuvo detenida porque usted estaba ausente):
  away                muestra away mientras sea así, si no present
  away-seconds        muestra los segundos de esa ausencia, o de la
                      última de la cuenta (0: ninguna)
  away-choice         muestra qué se hizo con la última: left-out,
                      counted, asking o none
  count-away          sumar la última ausencia a la cuenta
  leave-away-out      dejarla fuera (quitándola si se había sumado)
</translation>
    </message>
    <message>
        <source>routine needs the name of a routine</source>
        <translation>routine necesita el nombre de una rutina</translation>
    </message>
    <message>
        <source>
Routines (cycles of steps, such as Pomodoro):
  routine NAME        run the routine NAME from its first step
  next                end the routine&apos;s step and go on to the next
</source>
        <extracomment>Follows the usage text. The command words stay as they are.</extracomment>
        <translation>
Rutinas (ciclos de pasos, como Pomodoro):
  routine NAME        iniciar la rutina NAME desde su primer paso
  next                terminar el paso de la rutina y pasar al siguiente
</translation>
    </message>
</context>
</TS>
