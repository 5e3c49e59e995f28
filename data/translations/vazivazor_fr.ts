<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutInfo</name>
    <message>
        <source>Please see file &lt;b&gt;%1&lt;/b&gt; for instructions.</source>
        <translation>Consultez le fichier &lt;b&gt;%1&lt;/b&gt; pour les instructions.</translation>
    </message>
    <message>
        <source>If you meet a problem, please write to &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>En cas de problème, écrivez à &lt;b&gt;%1&lt;/b&gt;.</translation>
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
        <translation>Utilisation : vazivazor [options]
Mirrowen VaziVazor, un chronomètre et minuteur à rebours.
Les options commencent par « - » ou « / » ; une valeur suit un deux-points,
comme dans -id:Cuisine.
  -start               commencer à compter dès que le programme a démarré
  -noresume            ne pas reprendre le compte enregistré à la dernière
                       fermeture du programme
  -countdown:DURÉE     décompter aussitôt à partir de DURÉE
                       (25, 1:30, 1h5m, &quot;à 14:30&quot;)
  -countup:DURÉE       compter aussitôt à partir de DURÉE
  -routine:NOM         lancer aussitôt la routine NOM
  -id:NOM              afficher NOM dans le titre à la place de
                       « Mirrowen VaziVazor »
  -portable            garder la configuration dans config/ à côté du programme
  -nrc, -noreadconfig  ne pas lire le fichier d&apos;options
  -nwc, -nowriteconfig n&apos;écrire aucun fichier de configuration et ne créer
                       aucun dossier
  -dev                 mode développeur : configuration à côté du programme
  -log                 indiquer sur stderr quels services du bureau ont été
                       choisis, et pourquoi
  -diag                comme -log
  --version            afficher la version et quitter
  --help               afficher cette aide et quitter
</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a graphical desktop session.</source>
        <translation>aucun écran où ouvrir une fenêtre (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini) ; lancez le programme depuis une session de bureau graphique.</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>d, day, days</source>
        <extracomment>Words for days in a typed duration (&quot;2d 3h&quot;): comma-separated, letters only, any case. Give the words of your language (short forms too); the English ones are understood anyway. A word that is also an English unit word keeps its English meaning.</extracomment>
        <translation>j, jour, jours</translation>
    </message>
    <message>
        <source>h, hr, hrs, hour, hours</source>
        <extracomment>Words for hours in a typed duration (&quot;1h 30m&quot;): comma-separated, as for days.</extracomment>
        <translation>h, heure, heures</translation>
    </message>
    <message>
        <source>m, min, mins, minute, minutes</source>
        <extracomment>Words for minutes in a typed duration (&quot;5 min&quot;): comma-separated, as for days.</extracomment>
        <translation>mn, min, minute, minutes</translation>
    </message>
    <message>
        <source>s, sec, secs, second, seconds</source>
        <extracomment>Words for seconds in a typed duration (&quot;90s&quot;): comma-separated, as for days.</extracomment>
        <translation>s, sec, seconde, secondes</translation>
    </message>
    <message>
        <source>until, at</source>
        <extracomment>Words before a clock time that give the time left until then (&quot;until 14:30&quot;, &quot;at 7&quot;): comma-separated, letters only. The English ones are understood anyway.</extracomment>
        <translation>à, a</translation>
    </message>
    <message>
        <source>A duration is minutes (25), m:ss (1:30), h:mm:ss (1:02:03), d.hh:mm:ss (1.02:03:04), numbers with units (1h 5m, 90s, 2d 3h, 1.5h) or a clock time after &quot;until&quot; or &quot;at&quot; (until 14:30, at 2:30 pm).</source>
        <translation>Une durée s&apos;écrit en minutes (25), m:ss (1:30), h:mm:ss (1:02:03), j.hh:mm:ss (1.02:03:04), en nombres avec unités (1h 5m, 90s, 2j 3h, 1.5h) ou comme une heure après «&#xa0;à&#xa0;» (à 14:30, à 2:30 pm).</translation>
    </message>
    <message>
        <source>No duration was given.</source>
        <translation>Aucune durée n&apos;a été indiquée.</translation>
    </message>
    <message>
        <source>This is not a duration.</source>
        <translation>Ceci n&apos;est pas une durée.</translation>
    </message>
    <message>
        <source>Minutes and seconds after a colon run from 00 to 59, hours after the days from 00 to 23.</source>
        <translation>Après un deux-points, les minutes et les secondes vont de 00 à 59, les heures après les jours de 00 à 23.</translation>
    </message>
    <message>
        <source>Each unit can be given only once.</source>
        <translation>Chaque unité ne peut être indiquée qu&apos;une seule fois.</translation>
    </message>
    <message>
        <source>A duration can be at most %1.</source>
        <translation>Une durée ne peut pas dépasser %1.</translation>
    </message>
    <message>
        <source>This is not a clock time: use 0:00 to 23:59, or 1:00 to 12:59 with am or pm.</source>
        <translation>Ceci n&apos;est pas une heure&#xa0;: utilisez 0:00 à 23:59, ou 1:00 à 12:59 avec am ou pm.</translation>
    </message>
    <message>
        <source>This clock time does not exist here: the clocks skip it.</source>
        <translation>Cette heure n&apos;existe pas ici&#xa0;: le changement d&apos;heure la saute.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;écrire le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is larger than %1 KiB.</source>
        <translation>Il dépasse %1&#xa0;Kio.</translation>
    </message>
</context>
<context>
    <name>IGlobalHotkeys</name>
    <message>
        <source>Bring the timer window back</source>
        <translation>Ramener la fenêtre du minuteur</translation>
    </message>
    <message>
        <source>Pause or resume the timer</source>
        <translation>Mettre en pause ou reprendre le minuteur</translation>
    </message>
    <message>
        <source>Hot key %1</source>
        <translation>Raccourci %1</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>This file is no journal export that can be read: %1</source>
        <translation>Ce fichier n&apos;est pas un export de journal lisible : %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation>« %1 » n&apos;est pas un texte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>« %1 » n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>« %1 » manque</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no time with an offset: %2</source>
        <translation>« %1 » n&apos;est pas une heure avec décalage horaire : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the value &quot;%2&quot;</source>
        <translation>« %1 » a la valeur « %2 »</translation>
    </message>
    <message>
        <source>&quot;format&quot; is not &quot;vazivazor-journal&quot;</source>
        <translation>« format » n&apos;est pas « vazivazor-journal »</translation>
    </message>
    <message>
        <source>version %1 is not known</source>
        <translation>la version %1 est inconnue</translation>
    </message>
    <message>
        <source>&quot;entries&quot; is missing</source>
        <translation>« entries » manque</translation>
    </message>
    <message>
        <source>an entry is not an object</source>
        <translation>une entrée n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>an entry has no &quot;id&quot;</source>
        <translation>une entrée n&apos;a pas d&apos;« id »</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Invalid property element: %1</source>
        <translation>Élément de propriété non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre décimal valide</translation>
    </message>
</context>
<context>
    <name>RoutineFile</name>
    <message numerus="yes">
        <source>…and %n more.</source>
        <translation>
            <numerusform>…et %n autre.</numerusform>
            <numerusform>…et %n autres.</numerusform>
        </translation>
    </message>
    <message>
        <source>this line is not understood; a line is &quot;step = Work; 25m; down&quot;, &quot;rounds = 4&quot; or &quot;last = Long break; 15m&quot;.</source>
        <translation>cette ligne n’est pas comprise&#xa0;; une ligne est «&#xa0;step = Work; 25m; down&#xa0;», «&#xa0;rounds = 4&#xa0;» ou «&#xa0;last = Long break; 15m&#xa0;».</translation>
    </message>
    <message>
        <source>this line is not inside a routine; a routine begins with its name in brackets, as [Pomodoro].</source>
        <translation>cette ligne n’appartient à aucune routine&#xa0;; une routine commence par son nom entre crochets, comme [Pomodoro].</translation>
    </message>
    <message>
        <source>a routine has one last step only.</source>
        <translation>une routine n’a qu’une seule dernière étape.</translation>
    </message>
    <message>
        <source>the rounds are given twice.</source>
        <translation>les tours sont indiqués deux fois.</translation>
    </message>
    <message>
        <source>the rounds must be a whole number from 1 to %1, not &quot;%2&quot;.</source>
        <translation>les tours doivent être un nombre entier de 1 à %1, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not known here; a routine has step, rounds and last lines.</source>
        <translation>«&#xa0;%1&#xa0;» est inconnu ici&#xa0;; une routine a des lignes step, rounds et last.</translation>
    </message>
    <message>
        <source>the routine &quot;%1&quot; has no steps.</source>
        <translation>la routine «&#xa0;%1&#xa0;» n’a aucune étape.</translation>
    </message>
    <message>
        <source>The routine &quot;%1&quot; was left out.</source>
        <translation>La routine «&#xa0;%1&#xa0;» a été ignorée.</translation>
    </message>
    <message>
        <source>a second routine named &quot;%1&quot; was left out.</source>
        <translation>une deuxième routine nommée «&#xa0;%1&#xa0;» a été ignorée.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>a routine&apos;s name stands alone in brackets, as [Pomodoro].</source>
        <translation>le nom d’une routine est seul entre crochets, comme [Pomodoro].</translation>
    </message>
    <message>
        <source>a routine without a name.</source>
        <translation>une routine sans nom.</translation>
    </message>
    <message>
        <source>a routine&apos;s name holds a control character.</source>
        <translation>le nom d’une routine contient un caractère de contrôle.</translation>
    </message>
    <message>
        <source>a step is a name, a length and a direction: &quot;Work; 25m; down&quot;.</source>
        <translation>une étape est un nom, une durée et un sens&#xa0;: «&#xa0;Work; 25m; down&#xa0;».</translation>
    </message>
    <message>
        <source>a step without a name.</source>
        <translation>une étape sans nom.</translation>
    </message>
    <message>
        <source>a step&apos;s name holds a control character.</source>
        <translation>le nom d’une étape contient un caractère de contrôle.</translation>
    </message>
    <message>
        <source>the length &quot;%1&quot; of the step &quot;%2&quot; cannot be read. %3</source>
        <translation>la durée «&#xa0;%1&#xa0;» de l’étape «&#xa0;%2&#xa0;» est illisible. %3</translation>
    </message>
    <message>
        <source>A step&apos;s length is a duration, not a time of day.</source>
        <translation>La durée d’une étape est une durée, pas une heure.</translation>
    </message>
    <message>
        <source>A step cannot be zero seconds long.</source>
        <translation>Une étape ne peut pas durer zéro seconde.</translation>
    </message>
    <message>
        <source>Some lines of the routines file &quot;%1&quot; cannot be read; the routines they belong to are left out until the file is corrected:</source>
        <translation>Certaines lignes du fichier de routines «&#xa0;%1&#xa0;» sont illisibles&#xa0;; les routines auxquelles elles appartiennent sont ignorées jusqu’à la correction du fichier&#xa0;:</translation>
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
        <translation>Travail</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Long break</source>
        <translation>Longue pause</translation>
    </message>
    <message>
        <source>52/17</source>
        <translation>52/17</translation>
    </message>
    <message>
        <source>Workout</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Repos</translation>
    </message>
</context>
<context>
    <name>ShippedPresetNames</name>
    <message>
        <source>Black tea</source>
        <translation>Thé noir</translation>
    </message>
    <message>
        <source>Green tea</source>
        <translation>Thé vert</translation>
    </message>
    <message>
        <source>Hard-boiled egg</source>
        <translation>Œuf dur</translation>
    </message>
    <message>
        <source>Long break</source>
        <translation>Longue pause</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>Short break</source>
        <translation>Courte pause</translation>
    </message>
    <message>
        <source>Soft-boiled egg</source>
        <translation>Œuf à la coque</translation>
    </message>
</context>
<context>
    <name>TAlarmSettingsDialog</name>
    <message>
        <source>Alarm Settings</source>
        <translation>Paramètres de l&apos;alarme</translation>
    </message>
    <message>
        <source>The sound theme&apos;s alarm</source>
        <translation>L&apos;alarme du thème sonore</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>&amp;Repeat the sound until dismissed (5 minutes at most)</source>
        <translation>&amp;Répéter le son jusqu&apos;à l&apos;arrêt (5 minutes au plus)</translation>
    </message>
    <message>
        <source> s before the end</source>
        <translation> s avant la fin</translation>
    </message>
    <message>
        <source>Play the sound with the &amp;warning</source>
        <translation>&amp;Jouer le son avec l&apos;avertissement</translation>
    </message>
    <message>
        <source>Sound &amp;file:</source>
        <translation>&amp;Fichier son&#xa0;:</translation>
    </message>
    <message>
        <source>W&amp;arning:</source>
        <translation>A&amp;vertissement&#xa0;:</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Son de l&apos;alarme</translation>
    </message>
    <message>
        <source>Sounds (*.oga *.ogg *.wav);;All files (*)</source>
        <translation>Sons (*.oga *.ogg *.wav);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Choisir un fichier son</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Fichier son</translation>
    </message>
    <message>
        <source>Clear the sound file</source>
        <translation>Effacer le fichier son</translation>
    </message>
    <message>
        <source>The sound theme&apos;s sound for a finished task</source>
        <translation>Le son de tâche terminée du thème sonore</translation>
    </message>
    <message>
        <source>Sound file for the end of a routine</source>
        <translation>Fichier son pour la fin d&apos;une routine</translation>
    </message>
    <message>
        <source>Choose a sound file for the end of a routine</source>
        <translation>Choisir un fichier son pour la fin d&apos;une routine</translation>
    </message>
    <message>
        <source>Sound at the &amp;end of a routine:</source>
        <translation>Son à la fi&amp;n d&apos;une routine&#xa0;:</translation>
    </message>
    <message>
        <source>Clear the sound file for the end of a routine</source>
        <translation>Effacer le fichier son de fin de routine</translation>
    </message>
    <message>
        <source>Brow&amp;se...</source>
        <translation>Parcour&amp;ir...</translation>
    </message>
</context>
<context>
    <name>TAlertController</name>
    <message>
        <source>Time is up</source>
        <translation>Le temps est écoulé</translation>
    </message>
    <message>
        <source>%1: time is up</source>
        <translation>%1&#xa0;: le temps est écoulé</translation>
    </message>
    <message>
        <source>Counted down from %1, ended at %2.</source>
        <translation>Compte à rebours de %1, terminé à %2.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Reste %1</translation>
    </message>
    <message>
        <source>%1: %2 left</source>
        <translation>%1&#xa0;: reste %2</translation>
    </message>
    <message>
        <source>The count-down from %1 ends at %2.</source>
        <translation>Le compte à rebours de %1 se termine à %2.</translation>
    </message>
    <message>
        <source>&amp;Alarm</source>
        <translation>&amp;Alarme</translation>
    </message>
    <message>
        <source>&amp;Play a Sound</source>
        <translation>&amp;Jouer un son</translation>
    </message>
    <message>
        <source>&amp;Repeat the Sound Until Dismissed</source>
        <translation>&amp;Répéter le son jusqu&apos;à l&apos;arrêt</translation>
    </message>
    <message>
        <source>Bring the Window to the &amp;Front</source>
        <translation>Mettre la fenêtre au &amp;premier plan</translation>
    </message>
    <message>
        <source>&amp;Warn Before the End</source>
        <translation>&amp;Avertir avant la fin</translation>
    </message>
    <message>
        <source>&amp;Count Down While I Am Away</source>
        <translation>&amp;Décompter pendant mon absence</translation>
    </message>
    <message>
        <source>Alarm &amp;Settings...</source>
        <translation>Paramètres de l&apos;a&amp;larme...</translation>
    </message>
    <message>
        <source>Wait Before the &amp;Next Step of a Routine</source>
        <translation>Attendre avant l’étape &amp;suivante d’une routine</translation>
    </message>
</context>
<context>
    <name>TEventCommands</name>
    <message>
        <source>Sample timer</source>
        <extracomment>A timer name that &quot;Try it&quot; gives the command (VAZIVAZOR_NAME).</extracomment>
        <translation>Minuteur d&apos;exemple</translation>
    </message>
    <message>
        <source>Sample routine</source>
        <extracomment>A routine name that &quot;Try it&quot; gives the command (VAZIVAZOR_ROUTINE).</extracomment>
        <translation>Routine d&apos;exemple</translation>
    </message>
    <message>
        <source>Sample step</source>
        <extracomment>A routine step name that &quot;Try it&quot; gives the command (VAZIVAZOR_STEP).</extracomment>
        <translation>Étape d&apos;exemple</translation>
    </message>
</context>
<context>
    <name>TEventCommandsDialog</name>
    <message>
        <source>&amp;Start:</source>
        <translation>&amp;Début&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Pause:</source>
        <translation>&amp;Pause&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Resume:</source>
        <translation>Rep&amp;rise&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Away (no input):</source>
        <extracomment>The count was suspended: nobody used keyboard or mouse for a while.</extracomment>
        <translation>Abs&amp;ence (aucune activité)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Back:</source>
        <extracomment>A suspended count goes on: the user is back at keyboard or mouse.</extracomment>
        <translation>Reto&amp;ur&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;top:</source>
        <translation>Arrê&amp;t&#xa0;:</translation>
    </message>
    <message>
        <source>Reached &amp;zero:</source>
        <translation>&amp;Zéro atteint&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Warning:</source>
        <extracomment>The alarm&apos;s warning shortly before a count-down ends.</extracomment>
        <translation>A&amp;vertissement&#xa0;:</translation>
    </message>
    <message>
        <source>Routine st&amp;ep:</source>
        <translation>Étape de routi&amp;ne&#xa0;:</translation>
    </message>
    <message>
        <source>Event Commands</source>
        <translation>Commandes aux événements</translation>
    </message>
    <message numerus="yes">
        <source>Each command runs with /bin/sh in your home folder when its event happens. The variables VAZIVAZOR_EVENT, VAZIVAZOR_VALUE (seconds), VAZIVAZOR_NAME, VAZIVAZOR_DIRECTION and others tell it what happened. A command still running after %n s is ended.</source>
        <translation>
            <numerusform>Chaque commande est exécutée avec /bin/sh dans votre dossier personnel lorsque son événement se produit. Les variables VAZIVAZOR_EVENT, VAZIVAZOR_VALUE (secondes), VAZIVAZOR_NAME, VAZIVAZOR_DIRECTION et d&apos;autres lui indiquent ce qui s&apos;est passé. Une commande encore en cours après %n&#xa0;s est arrêtée.</numerusform>
            <numerusform>Chaque commande est exécutée avec /bin/sh dans votre dossier personnel lorsque son événement se produit. Les variables VAZIVAZOR_EVENT, VAZIVAZOR_VALUE (secondes), VAZIVAZOR_NAME, VAZIVAZOR_DIRECTION et d&apos;autres lui indiquent ce qui s&apos;est passé. Une commande encore en cours après %n&#xa0;s est arrêtée.</numerusform>
        </translation>
    </message>
    <message>
        <source>Command at %1</source>
        <translation>Commande pour %1</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Essayer</translation>
    </message>
    <message>
        <source>Try the command at %1</source>
        <translation>Essayer la commande pour %1</translation>
    </message>
    <message>
        <source>Output of the command</source>
        <translation>Sortie de la commande</translation>
    </message>
    <message>
        <source>Running the command at %1...</source>
        <translation>Exécution de la commande pour %1...</translation>
    </message>
    <message>
        <source>the command ended with exit status %1.</source>
        <translation>la commande s&apos;est terminée avec le code de sortie %1.</translation>
    </message>
    <message>
        <source>the command was ended by signal %1.</source>
        <translation>la commande a été arrêtée par le signal %1.</translation>
    </message>
    <message numerus="yes">
        <source>the command was still running after %n s and was ended.</source>
        <translation>
            <numerusform>la commande s&apos;exécutait encore après %n&#xa0;s et a été arrêtée.</numerusform>
            <numerusform>la commande s&apos;exécutait encore après %n&#xa0;s et a été arrêtée.</numerusform>
        </translation>
    </message>
    <message>
        <source>the command could not be started (%1).</source>
        <translation>la commande n&apos;a pas pu être lancée (%1).</translation>
    </message>
    <message>
        <source>Event &amp;Commands...</source>
        <translation>Co&amp;mmandes aux événements...</translation>
    </message>
</context>
<context>
    <name>THistoryWindow</name>
    <message>
        <source>Counted</source>
        <translation>Compté</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>No journal is kept: the program writes no files (-nwc or read-only media).</source>
        <translation>Aucun journal n&apos;est tenu : le programme n&apos;écrit aucun fichier (-nwc ou support en lecture seule).</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; cannot be opened: %2</source>
        <translation>Le journal « %1 » ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>From - To</source>
        <translation>Du - au</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>&amp;Période :</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Any name</source>
        <translation>N&apos;importe quel nom</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>Intervals of the entry</source>
        <translation>Intervalles de l&apos;entrée</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Count &amp;Away Time</source>
        <translation>Compter l&apos;&amp;absence</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Totals per name</source>
        <translation>Totaux par nom</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Totals per day</source>
        <translation>Totaux par jour</translation>
    </message>
    <message>
        <source>Time counted per day</source>
        <translation>Temps compté par jour</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Undo Delete</source>
        <translation>&amp;Annuler la suppression</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exporter en &amp;CSV...</translation>
    </message>
    <message>
        <source>Export &amp;JSON...</source>
        <translation>Exporter en &amp;JSON...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Leave &amp;Away Time Out</source>
        <translation>Ne pas compter l&apos;&amp;absence</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Entrées : %1</translation>
    </message>
    <message>
        <source>Counting</source>
        <translation>Comptage</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Asleep</source>
        <translation>En veille</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Entries deleted: %1. Ctrl+Z brings them back.</source>
        <translation>Entrées supprimées : %1. Ctrl+Z les rétablit.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be a journal export.</source>
        <translation>« %1 » est trop grand pour être un export de journal.</translation>
    </message>
    <message>
        <source>Imported %1 entries; %2 were in the journal already.</source>
        <translation>%1 entrées importées ; %2 étaient déjà dans le journal.</translation>
    </message>
    <message>
        <source>Export as JSON</source>
        <translation>Exporter en JSON</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exported to &quot;%1&quot;.</source>
        <translation>Exporté vers « %1 ».</translation>
    </message>
    <message>
        <source>Import a Journal Export</source>
        <translation>Importer un export de journal</translation>
    </message>
</context>
<context>
    <name>TJournalEntryModel</name>
    <message>
        <source>Open</source>
        <translation>Ouvert</translation>
    </message>
    <message>
        <source>Reached zero</source>
        <translation>Zéro atteint</translation>
    </message>
    <message>
        <source>Program closed</source>
        <translation>Programme fermé</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Compté</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>TJournalRecorder</name>
    <message>
        <source>The journal %1 is damaged (%2) and could not be moved aside (%3). The count goes on, but it is not recorded.</source>
        <translation>Le journal %1 est endommagé (%2) et n’a pas pu être mis de côté (%3). Le décompte continue, mais il n’est pas enregistré.</translation>
    </message>
    <message>
        <source>The journal %1 was damaged (%2). It was moved aside as %3 and a new, empty journal was started. The count goes on.</source>
        <translation>Le journal %1 était endommagé (%2). Il a été mis de côté sous le nom %3 et un nouveau journal vide a été commencé. Le décompte continue.</translation>
    </message>
    <message>
        <source>The journal %1 was written by a newer version of VaziVazor. It is left as it is; the count goes on, but it is not recorded.</source>
        <translation>Le journal %1 a été écrit par une version plus récente de VaziVazor. Il est laissé tel quel ; le décompte continue, mais il n’est pas enregistré.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be opened (%2). The count goes on, but it is not recorded.</source>
        <translation>Le journal %1 ne peut pas être ouvert (%2). Le décompte continue, mais il n’est pas enregistré.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be written (%2). The count goes on; what happens is written to the journal once that works again.</source>
        <translation>Le journal %1 ne peut pas être écrit (%2). Le décompte continue ; ce qui se passe sera écrit dans le journal dès que ce sera de nouveau possible.</translation>
    </message>
</context>
<context>
    <name>TLapList</name>
    <message>
        <source>Lap</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Cumul</translation>
    </message>
    <message>
        <source>Lap time</source>
        <translation>Temps du tour</translation>
    </message>
</context>
<context>
    <name>TLapPanel</name>
    <message>
        <source>Lap</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Cumul</translation>
    </message>
    <message>
        <source>Lap time</source>
        <translation>Temps du tour</translation>
    </message>
    <message>
        <source>The lap list is full: VaziVazor keeps at most %1 laps of a count.</source>
        <translation>La liste des tours est pleine : VaziVazor garde au plus %1 tours par décompte.</translation>
    </message>
</context>
<context>
    <name>TRoutineEditor</name>
    <message>
        <source>Routines</source>
        <translation>Routines</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>&amp;Add Step</source>
        <translation>&amp;Ajouter une étape</translation>
    </message>
    <message>
        <source>&amp;Remove Step</source>
        <translation>&amp;Retirer l’étape</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Vers le &amp;haut</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Vers le &amp;bas</translation>
    </message>
    <message>
        <source>R&amp;ounds:</source>
        <translation>&amp;Tours&#xa0;:</translation>
    </message>
    <message>
        <source>New routine</source>
        <translation>Nouvelle routine</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The first step of a new routine.</extracomment>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>A new step of a routine.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Every routine needs a name.</source>
        <translation>Chaque routine doit avoir un nom.</translation>
    </message>
    <message>
        <source>Two routines are named &quot;%1&quot;.</source>
        <translation>Deux routines s’appellent «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Step %1 of &quot;%2&quot; needs a name.</source>
        <translation>L’étape %1 de «&#xa0;%2&#xa0;» doit avoir un nom.</translation>
    </message>
    <message>
        <source>The length of the step &quot;%1&quot; of &quot;%2&quot; cannot be read. %3</source>
        <translation>La durée de l’étape «&#xa0;%1&#xa0;» de «&#xa0;%2&#xa0;» est illisible. %3</translation>
    </message>
    <message>
        <source>The routine &quot;%1&quot; has no steps.</source>
        <translation>La routine «&#xa0;%1&#xa0;» n’a aucune étape.</translation>
    </message>
    <message>
        <source>Lengths as the set-value dialog takes them (25, 1:30, 1h 5m); direction &quot;up&quot; or &quot;down&quot;.</source>
        <extracomment>The words &quot;up&quot; and &quot;down&quot; stay as they are: the routines file uses them.</extracomment>
        <translation>Durées comme dans la boîte de réglage (25, 1:30, 1h 5m)&#xa0;; sens «&#xa0;up&#xa0;» ou «&#xa0;down&#xa0;».</translation>
    </message>
    <message>
        <source>The last step comes once, af&amp;ter the rounds</source>
        <translation>La dernière étape vient une &amp;fois, après les tours</translation>
    </message>
    <message>
        <source>Na&amp;me:</source>
        <translation>N&amp;om&#xa0;:</translation>
    </message>
    <message>
        <source>The direction of the step &quot;%1&quot; of &quot;%2&quot; is &quot;up&quot; or &quot;down&quot;.</source>
        <translation>Le sens de l’étape «&#xa0;%1&#xa0;» de «&#xa0;%2&#xa0;» est «&#xa0;up&#xa0;» ou «&#xa0;down&#xa0;».</translation>
    </message>
</context>
<context>
    <name>TRoutinePicker</name>
    <message>
        <source> ...or run a routine </source>
        <translation> ...ou lancer une routine </translation>
    </message>
    <message>
        <source>Routines</source>
        <translation>Routines</translation>
    </message>
    <message>
        <source>&amp;Run Routine</source>
        <translation>&amp;Lancer la routine</translation>
    </message>
</context>
<context>
    <name>TRoutineRunner</name>
    <message>
        <source>%1 · %2 of %3</source>
        <extracomment>The step of a routine on display and where it stands: &quot;Work · 2 of 4&quot; (the round, or the step when the routine has one round).</extracomment>
        <translation>%1 · %2 sur %3</translation>
    </message>
</context>
<context>
    <name>TStopWatch</name>
    <message>
        <source>Stopwatch cannot start in %1 mode, because initial time value is zero seconds. (Cannot count down from zero.)</source>
        <translation>Le chronomètre ne peut pas démarrer en mode %1, car la valeur initiale est de zéro seconde. (Impossible de décompter à partir de zéro.)</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation>Suspendu</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>The direction of counting, shown in the status bar after &quot;Mode:&quot;</extracomment>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>À rebours</translation>
    </message>
    <message>
        <source>Cannot add %1: the count would pass %2.</source>
        <translation>Impossible d&apos;ajouter %1&#xa0;: le compte dépasserait %2.</translation>
    </message>
</context>
<context>
    <name>TStopWatchConfig</name>
    <message>
        <source>Configuration settings have been reset to default.</source>
        <translation>Les paramètres de configuration ont été remis aux valeurs par défaut.</translation>
    </message>
    <message>
        <source>Your file could not be kept as a copy (%1), so it will not be written over.</source>
        <translation>Votre fichier n&apos;a pas pu être conservé en copie (%1)&#xa0;; il ne sera donc pas écrasé.</translation>
    </message>
    <message>
        <source>Your file was kept as %1.</source>
        <translation>Votre fichier a été conservé sous %1.</translation>
    </message>
</context>
<context>
    <name>TTimeAwayController</name>
    <message>
        <source>The count stood still while you were away. Count the time away, or leave it out?</source>
        <translation>Le compte s&apos;est arrêté pendant votre absence. Compter ce temps ou le laisser de côté ?</translation>
    </message>
    <message>
        <source>Count it</source>
        <translation>Le compter</translation>
    </message>
    <message>
        <source>Leave it out</source>
        <translation>Le laisser de côté</translation>
    </message>
    <message>
        <source>When I &amp;Return</source>
        <translation>Quand je re&amp;viens</translation>
    </message>
    <message>
        <source>&amp;Leave the Time Away Out</source>
        <translation>&amp;Ne pas compter le temps d&apos;absence</translation>
    </message>
    <message>
        <source>&amp;Count the Time Away</source>
        <translation>&amp;Compter le temps d&apos;absence</translation>
    </message>
    <message>
        <source>&amp;Ask</source>
        <translation>&amp;Demander</translation>
    </message>
    <message>
        <source>Away as Soon as the &amp;Screen Is Locked</source>
        <translation>Absent dès le &amp;verrouillage de l&apos;écran</translation>
    </message>
    <message>
        <source>Away for %1</source>
        <extracomment>%1: how long, as m:ss or h:mm:ss (&quot;Away for 12:05&quot;)</extracomment>
        <translation>Absent pendant %1</translation>
    </message>
</context>
<context>
    <name>TTimeValue</name>
    <message>
        <source>Cannot set hours value to %1</source>
        <translation>Impossible de régler les heures à %1</translation>
    </message>
    <message>
        <source>Cannot set minutes value to %1</source>
        <translation>Impossible de régler les minutes à %1</translation>
    </message>
    <message>
        <source>Cannot set seconds value to %1</source>
        <translation>Impossible de régler les secondes à %1</translation>
    </message>
    <message numerus="yes">
        <source>Stopwatch cannot count beyond %n days and will be reset.</source>
        <translation>
            <numerusform>Le chronomètre ne peut pas compter au-delà de %n jour et va être remis à zéro.</numerusform>
            <numerusform>Le chronomètre ne peut pas compter au-delà de %n jours et va être remis à zéro.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTimerSetForm</name>
    <message>
        <source>Set timer value</source>
        <translation>Régler la valeur du minuteur</translation>
    </message>
    <message>
        <source> set initial timer value </source>
        <extracomment>Frame title; keep the blanks at both ends.</extracomment>
        <translation> valeur initiale du minuteur </translation>
    </message>
    <message>
        <source>25, 1:30, 1h 5m, until 14:30 ...</source>
        <translation>25, 1:30, 1h 5m, à 14:30 ...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>&amp;Type a duration:</source>
        <translation>Saisir une &amp;durée&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Days</source>
        <translation>&amp;Jours</translation>
    </message>
    <message>
        <source>&amp;Hours</source>
        <translation>&amp;Heures</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Minutes</translation>
    </message>
    <message>
        <source>&amp;Seconds</source>
        <translation>&amp;Secondes</translation>
    </message>
    <message>
        <source> ...or use a preset </source>
        <extracomment>Frame title; keep the blanks at both ends.</extracomment>
        <translation> ...ou utilisez un préréglage </translation>
    </message>
    <message>
        <source>Select preset or enter a new name</source>
        <translation>Choisissez un préréglage ou saisissez un nouveau nom</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Préréglages</translation>
    </message>
    <message>
        <source>&amp;Load preset</source>
        <translation>&amp;Charger le préréglage</translation>
    </message>
    <message>
        <source>S&amp;ave preset</source>
        <translation>&amp;Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>D&amp;elete preset</source>
        <translation>S&amp;upprimer le préréglage</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Count D&amp;OWN</source>
        <extracomment>The OK button: starts the count. Short: the button is about 110 pixels wide.</extracomment>
        <translation>Compte à re&amp;bours</translation>
    </message>
    <message>
        <source>Count &amp;UP</source>
        <translation>Compte c&amp;roissant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>This preset name cannot be used</source>
        <translation>Ce nom de préréglage ne peut pas être utilisé</translation>
    </message>
    <message>
        <source>A preset name cannot contain a &lt;b&gt;;&lt;/b&gt; (semicolon) or a line break. Please enter another name.</source>
        <translation>Un nom de préréglage ne peut contenir ni &lt;b&gt;;&lt;/b&gt; (point-virgule) ni saut de ligne. Veuillez saisir un autre nom.</translation>
    </message>
</context>
<context>
    <name>TWatchMainForm</name>
    <message>
        <source>VaziVazor state: %1</source>
        <translation>État de VaziVazor&#xa0;: %1</translation>
    </message>
    <message>
        <source>VaziVazor stopped</source>
        <translation>VaziVazor arrêté</translation>
    </message>
    <message>
        <source>VaziVazor stopped at %1 %2</source>
        <translation>VaziVazor arrêté le %1 à %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Stop the timer now?&lt;/b&gt;</source>
        <translation>&lt;b&gt;Arrêter le minuteur maintenant&#xa0;?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>The start button and menu item: short, the button is 110 pixels wide.</extracomment>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>&amp;Copy Laps</source>
        <translation>C&amp;opier les tours</translation>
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
        <translation>Régler la &amp;valeur initiale et démarrer...</translation>
    </message>
    <message>
        <source>Count &amp;Up</source>
        <translation>Compte &amp;croissant</translation>
    </message>
    <message>
        <source>Count &amp;Down</source>
        <translation>Compte à re&amp;bours</translation>
    </message>
    <message>
        <source>Cl&amp;ear Display</source>
        <translation>&amp;Effacer l&apos;affichage</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>Réd&amp;uire</translation>
    </message>
    <message>
        <source>R&amp;estore</source>
        <translation>R&amp;estaurer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Stay on T&amp;op</source>
        <translation>&amp;Toujours au premier plan</translation>
    </message>
    <message>
        <source>Show Time in &amp;Window Title</source>
        <translation>Afficher le temps dans le titre de la &amp;fenêtre</translation>
    </message>
    <message>
        <source>&amp;Transparent when Deactivated</source>
        <translation>T&amp;ransparente si inactive</translation>
    </message>
    <message>
        <source>&amp;Blink Time Display</source>
        <translation>Faire &amp;clignoter l&apos;affichage</translation>
    </message>
    <message>
        <source>&amp;Dim Time Display</source>
        <translation>&amp;Assombrir l&apos;affichage</translation>
    </message>
    <message>
        <source>S&amp;uspend on No Input</source>
        <translation>&amp;Suspendre sans activité</translation>
    </message>
    <message>
        <source>Minimi&amp;ze on Start</source>
        <translation>Réduire au &amp;démarrage</translation>
    </message>
    <message>
        <source>On Restart Resume from &amp;Last Count</source>
        <translation>Au redémarrage, reprendre le dernier &amp;compte</translation>
    </message>
    <message>
        <source>Time Display &amp;Font...</source>
        <translation>&amp;Police de l&apos;affichage...</translation>
    </message>
    <message>
        <source>Time Display &amp;Color...</source>
        <translation>&amp;Couleur de l&apos;affichage...</translation>
    </message>
    <message>
        <source>Time Display &amp;Dimmed Color...</source>
        <translation>Couleur &amp;atténuée de l&apos;affichage...</translation>
    </message>
    <message>
        <source>&amp;Background Color...</source>
        <translation>Couleur du &amp;fond...</translation>
    </message>
    <message>
        <source>&amp;Reset Font and Color</source>
        <translation>&amp;Rétablir police et couleurs</translation>
    </message>
    <message>
        <source>Display when &amp;Paused</source>
        <translation>Affichage en pa&amp;use</translation>
    </message>
    <message>
        <source>&amp;Fonts and Colors</source>
        <translation>&amp;Polices et couleurs</translation>
    </message>
    <message>
        <source>&amp;Start: down</source>
        <extracomment>The start button for a count-down (and &quot;&amp;Start: up&quot; for a count-up): at most about 14 characters, the button is 110 pixels wide.</extracomment>
        <translation>&amp;Démarrer ↓</translation>
    </message>
    <message>
        <source>&amp;Start: up</source>
        <translation>&amp;Démarrer ↑</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>About Mirrowen Stopwatch</source>
        <translation>À propos de Mirrowen Stopwatch</translation>
    </message>
    <message>
        <source>A simple timer for Linux desktops.</source>
        <translation>Un minuteur simple pour les bureaux Linux.</translation>
    </message>
    <message>
        <source>Show &amp;help info</source>
        <translation>Afficher l&apos;&amp;aide</translation>
    </message>
    <message>
        <source>Hide &amp;help info</source>
        <translation>Masquer l&apos;&amp;aide</translation>
    </message>
    <message>
        <source>Visit program page</source>
        <translation>Visiter la page du programme</translation>
    </message>
    <message>
        <source>Count-down progress</source>
        <translation>Progression du compte à rebours</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Total minutes</source>
        <translation>Total en minutes</translation>
    </message>
    <message>
        <source>Total seconds</source>
        <translation>Total en secondes</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Starts, pauses or resumes the timer (F9)</source>
        <translation>Démarre, met en pause ou reprend le minuteur (F9)</translation>
    </message>
    <message>
        <source>Stops the timer (Shift+F9)</source>
        <translation>Arrête le minuteur (Maj+F9)</translation>
    </message>
    <message>
        <source>Opens the options menu</source>
        <translation>Ouvre le menu des options</translation>
    </message>
    <message>
        <source>Version:  </source>
        <extracomment>Status-bar label before the version number; keep the two blanks at the end.</extracomment>
        <translation>Version&#xa0;:  </translation>
    </message>
    <message>
        <source>State:  </source>
        <extracomment>Status-bar label before the state (Idle, Running, ...); keep the two blanks at the end.</extracomment>
        <translation>État&#xa0;:  </translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode&#xa0;:</translation>
    </message>
    <message>
        <source>State of the timer</source>
        <translation>État du minuteur</translation>
    </message>
    <message>
        <source>Direction of the next count</source>
        <translation>Sens du prochain compte</translation>
    </message>
    <message>
        <source>&lt;b&gt;Resume file detected.&lt;/b&gt; Start stopwatch from previously saved value?</source>
        <translation>&lt;b&gt;Fichier de reprise détecté.&lt;/b&gt; Démarrer le chronomètre à partir de la valeur enregistrée&#xa0;?</translation>
    </message>
    <message>
        <source>Set initial timer value</source>
        <translation>Régler la valeur initiale du minuteur</translation>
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
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Lap</source>
        <translation>&amp;Tour</translation>
    </message>
    <message>
        <source>Start &amp;from Last Value</source>
        <translation>Démarrer depuis la dernière va&amp;leur</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>À pr&amp;opos</translation>
    </message>
    <message>
        <source>&amp;Do not ask again in the future</source>
        <translation>Ne plus &amp;demander</translation>
    </message>
    <message>
        <source>VaziVazor is waiting for the user to set the timer value; try again once the dialog is closed.</source>
        <translation>VaziVazor attend que l’utilisateur règle la valeur du minuteur ; réessayez une fois la boîte de dialogue fermée.</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historique...</translation>
    </message>
    <message>
        <source>Step of the routine</source>
        <translation>Étape de la routine</translation>
    </message>
    <message>
        <source>%1 is done</source>
        <translation>%1 est terminée</translation>
    </message>
    <message>
        <source>The last step, %1, has ended.</source>
        <translation>La dernière étape, %1, est finie.</translation>
    </message>
    <message>
        <source>%1 has ended</source>
        <translation>%1 est finie</translation>
    </message>
    <message>
        <source>%1: %2 is next.</source>
        <translation>%1&#xa0;: ensuite, %2.</translation>
    </message>
    <message>
        <source>Start %1</source>
        <extracomment>The notification&apos;s button that starts the next step of a routine: &quot;Start Break&quot;.</extracomment>
        <translation>Commencer %1</translation>
    </message>
    <message>
        <source>%1: %2 begins now.</source>
        <translation>%1&#xa0;: %2 commence maintenant.</translation>
    </message>
    <message>
        <source>Rout&amp;ines...</source>
        <translation>Rout&amp;ines...</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Ensuite&#xa0;: %1</translation>
    </message>
    <message>
        <source>There is no routine named &quot;%1&quot;.</source>
        <translation>Il n’y a pas de routine nommée «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>vazivazorctl</name>
    <message>
        <source>%1 needs a duration: seconds, or a duration such as 1h 5m</source>
        <translation>%1 attend une durée : des secondes, ou une durée comme 1h 5m</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of seconds from 0 to 4294967295</source>
        <translation>« %1 » n&apos;est pas un nombre de secondes de 0 à 4294967295</translation>
    </message>
    <message>
        <source>%1 takes at most 2147483647 seconds</source>
        <translation>%1 accepte au plus 2147483647 secondes</translation>
    </message>
    <message>
        <source>direction takes &quot;up&quot; or &quot;down&quot;</source>
        <translation>direction attend « up » ou « down »</translation>
    </message>
    <message>
        <source>%1 takes no value, but &quot;%2&quot; was given</source>
        <translation>%1 n&apos;accepte pas de valeur, mais « %2 » a été donné</translation>
    </message>
    <message>
        <source>--id needs the instance&apos;s id</source>
        <translation>--id attend l&apos;identifiant de l&apos;instance</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande indiquée</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue « %1 »</translation>
    </message>
    <message>
        <source>cannot reach the D-Bus session bus: %1</source>
        <translation>impossible de joindre le bus de session D-Bus : %1</translation>
    </message>
    <message>
        <source>cannot list the running instances: %1</source>
        <translation>impossible de lister les instances en cours : %1</translation>
    </message>
    <message>
        <source>no running instance has the id &quot;%1&quot;</source>
        <translation>aucune instance en cours n&apos;a l&apos;identifiant « %1 »</translation>
    </message>
    <message>
        <source>no VaziVazor instance is running</source>
        <translation>aucune instance de VaziVazor n&apos;est en cours</translation>
    </message>
    <message>
        <source>several running instances have the id &quot;%1&quot;</source>
        <translation>plusieurs instances en cours ont l&apos;identifiant « %1 »</translation>
    </message>
    <message>
        <source>several instances are running; choose one with --id ID</source>
        <translation>plusieurs instances sont en cours ; choisissez-en une avec --id ID</translation>
    </message>
    <message>
        <source>the command failed: %1</source>
        <translation>la commande a échoué : %1</translation>
    </message>
    <message>
        <source>the query failed: %1</source>
        <translation>la requête a échoué : %1</translation>
    </message>
    <message>
        <source>Try &quot;vazivazorctl --help&quot; for more information.</source>
        <translation>Essayez « vazivazorctl --help » pour plus d&apos;informations.</translation>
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
        <translation>Utilisation : vazivazorctl [--id ID] [--no-wait] COMMANDE [VALEUR]
Pilote un minuteur Mirrowen VaziVazor en cours d&apos;exécution.

Commandes :
  start               démarrer le minuteur (un compte à rebours demande
                      la valeur)
  pause               mettre en pause le minuteur en cours
  resume              reprendre le minuteur en pause
  stop                arrêter le minuteur sans demander
  toggle              démarrer, mettre en pause ou reprendre, selon l&apos;état
  start-from DURÉE    démarrer à partir d&apos;une valeur dans le sens choisi
  add DURÉE           ajouter du temps au compte en cours ou en pause
  sub DURÉE           lui retirer du temps (un compte à rebours ramené à zéro
                      se termine)
  lap                 enregistrer un tour du compte croissant en cours
  direction up|down   choisir le sens du prochain compte (à l&apos;arrêt seulement)
  dismiss             faire taire l&apos;alarme d&apos;un compte à rebours terminé
  exit                fermer le programme
  state               afficher l&apos;état : idle, running, paused ou suspended
  value               afficher la valeur en secondes (temps restant en
                      compte à rebours)
  direction           afficher le sens : up ou down
  alarm               afficher si l&apos;alarme sonne : ringing ou silent
  list                afficher les instances en cours : PID, état et id
  watch               afficher « ÉTAT J.HH:MM:SS » aussitôt puis à chaque
                      changement (chaque seconde pendant un compte) jusqu&apos;à
                      interruption

Options :
  --id ID             choisir l&apos;instance dont l&apos;id (le mot qui termine le
                      titre de sa fenêtre) est ID ; nécessaire quand
                      plusieurs tournent
  --no-wait           envoyer une commande sans attendre son exécution
  -h, --help          afficher cette aide
  --version           afficher la version

DURÉE est un nombre de secondes (90) ou une durée comme la fenêtre du
minuteur l&apos;accepte : 25m, 1:30 (m:ss), 1:02:03 (h:mm:ss), 1.02:03:04
(j.hh:mm:ss), 1h 5m, 90s, 1.5h, ou &quot;à 14:30&quot; / &quot;à 2:30 pm&quot; (le temps
restant jusque-là). Contrairement à la fenêtre, un nombre seul compte en
secondes, pour que les scripts continuent de fonctionner.

Code de sortie : 0 fait, 1 l&apos;instance n&apos;a pas pu être jointe ou a refusé,
2 arguments incorrects, 3 aucune instance en cours (ou aucune avec cet id),
4 plusieurs instances en cours et aucune choisie.
</translation>
    </message>
    <message>
        <source>--format needs a template such as &quot;{state} {value}&quot;</source>
        <translation>--format attend un modèle tel que &quot;{state} {value}&quot;</translation>
    </message>
    <message>
        <source>--json and --format go only with watch</source>
        <translation>--json et --format ne vont qu’avec watch</translation>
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
watch continue quand le programme se termine : il affiche &quot;gone&quot; et attend
le suivant (sans --id, l’instance lancée la première). Sa sortie pour les
barres d’état :
  --json              un objet JSON par ligne, tel que les modules custom de
                      waybar le lisent (text, tooltip, class, alt, percentage)
  --format MODÈLE     une ligne tirée de MODÈLE, où {value}, {short}, {seconds},
                      {state}, {name}, {id}, {direction}, {left} et
                      {percentage} sont remplis (i3blocks, polybar, tmux)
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
Le journal (lu dans son fichier ; le programme n&apos;a pas besoin de tourner) :
  log [--since QUAND] [--until QUAND] [--name NOM] [--csv | --json]
                      afficher les comptages enregistrés, du plus récent
  total [--by name|day|week|month] [--since QUAND] [--until QUAND]
        [--csv | --json]
                      afficher le temps compté par jour (par défaut), nom,
                      semaine (à partir du lundi) ou mois
  --journal FICHIER   lire FICHIER au lieu du journal du programme

QUAND est today, yesterday, un jour de la semaine (le dernier, aujourd&apos;hui
compris), 7d (sept jours avant maintenant) ou une date comme 2026-12-01 ;
un jour donné à --until est inclus. Code de sortie 5 : aucun journal n&apos;a
encore été tenu ; 1 : il ne peut pas être lu.
</translation>
    </message>
    <message>
        <source>there is no journal at &quot;%1&quot;: nothing has been recorded yet</source>
        <translation>il n&apos;y a pas de journal à « %1 » : rien n&apos;a encore été enregistré</translation>
    </message>
    <message>
        <source>the journal &quot;%1&quot; cannot be read: %2</source>
        <translation>le journal « %1 » ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no time: give today, yesterday, a weekday, a number of days such as 7d, or a date such as 2026-12-01</source>
        <translation>« %1 » n&apos;est pas une date : donner today, yesterday, un jour de la semaine, un nombre de jours comme 7d ou une date comme 2026-12-01</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>--by takes name, day, week or month</source>
        <translation>--by prend name, day, week ou month</translation>
    </message>
    <message>
        <source>--journal needs a file name</source>
        <translation>--journal demande un nom de fichier</translation>
    </message>
    <message>
        <source>give either --csv or --json</source>
        <translation>donner soit --csv soit --json</translation>
    </message>
    <message>
        <source>--since must come before --until</source>
        <translation>--since doit précéder --until</translation>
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
Absence (tant que le compte est arrêté parce que vous étiez absent) :
  away                affiche away tant que c&apos;est le cas, sinon present
  away-seconds        affiche les secondes de cette absence, ou de la
                      dernière du compte (0 : aucune)
  away-choice         affiche ce qu&apos;il est advenu de la dernière : left-out,
                      counted, asking ou none
  count-away          compter la dernière absence dans le compte
  leave-away-out      la laisser de côté (la retirer si elle a été comptée)
</translation>
    </message>
    <message>
        <source>routine needs the name of a routine</source>
        <translation>routine attend le nom d’une routine</translation>
    </message>
    <message>
        <source>
Routines (cycles of steps, such as Pomodoro):
  routine NAME        run the routine NAME from its first step
  next                end the routine&apos;s step and go on to the next
</source>
        <extracomment>Follows the usage text. The command words stay as they are.</extracomment>
        <translation>
Routines (cycles d’étapes, comme Pomodoro)&#xa0;:
  routine NAME        lancer la routine NAME depuis sa première étape
  next                finir l’étape de la routine et passer à la suivante
</translation>
    </message>
</context>
</TS>
