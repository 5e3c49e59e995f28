<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutInfo</name>
    <message>
        <source>Please see file &lt;b&gt;%1&lt;/b&gt; for instructions.</source>
        <translation>Consulte o arquivo &lt;b&gt;%1&lt;/b&gt; para obter instruções.</translation>
    </message>
    <message>
        <source>If you meet a problem, please write to &lt;b&gt;%1&lt;/b&gt;.</source>
        <translation>Se encontrar algum problema, escreva para &lt;b&gt;%1&lt;/b&gt;.</translation>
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
        <translation>Uso: vazivazor [opções]
Mirrowen VaziVazor, um cronômetro e temporizador regressivo.
As opções começam com &quot;-&quot; ou &quot;/&quot;; um valor vem após dois-pontos: -id:Cozinha.
  -start               começa a contar assim que o programa inicia
  -noresume            não continua a contagem salva no último fechamento
  -countdown:DURAÇÃO   inicia de imediato a contagem regressiva de DURAÇÃO
                       (25, 1:30, 1h5m, &quot;até 14:30&quot;)
  -countup:DURAÇÃO     inicia de imediato a contagem progressiva de DURAÇÃO
  -routine:NOME        inicia de imediato a rotina NOME
  -id:NOME             mostra NOME no título no lugar de &quot;Mirrowen VaziVazor&quot;
  -portable            guarda a configuração em config/ ao lado do programa
  -nrc, -noreadconfig  não lê o arquivo de opções
  -nwc, -nowriteconfig não grava arquivos de configuração nem cria pastas
  -dev                 modo de desenvolvedor: configuração ao lado do programa
  -log                 informa no stderr quais serviços da área de trabalho
                       foram escolhidos e por quê
  -diag                o mesmo que -log
  --version            mostra a versão e sai
  --help               mostra esta ajuda e sai
</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a graphical desktop session.</source>
        <translation>não há tela onde abrir uma janela (nem DISPLAY nem WAYLAND_DISPLAY está definida); inicie-o a partir de uma sessão gráfica da área de trabalho.</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>d, day, days</source>
        <extracomment>Words for days in a typed duration (&quot;2d 3h&quot;): comma-separated, letters only, any case. Give the words of your language (short forms too); the English ones are understood anyway. A word that is also an English unit word keeps its English meaning.</extracomment>
        <translation>d, dia, dias</translation>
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
        <translation>até, ate, às, as</translation>
    </message>
    <message>
        <source>A duration is minutes (25), m:ss (1:30), h:mm:ss (1:02:03), d.hh:mm:ss (1.02:03:04), numbers with units (1h 5m, 90s, 2d 3h, 1.5h) or a clock time after &quot;until&quot; or &quot;at&quot; (until 14:30, at 2:30 pm).</source>
        <translation>Uma duração é dada em minutos (25), m:ss (1:30), h:mm:ss (1:02:03), d.hh:mm:ss (1.02:03:04), números com unidades (1h 5m, 90s, 2d 3h, 1.5h) ou um horário após &quot;até&quot; ou &quot;às&quot; (até 14:30, às 2:30 pm).</translation>
    </message>
    <message>
        <source>No duration was given.</source>
        <translation>Nenhuma duração foi informada.</translation>
    </message>
    <message>
        <source>This is not a duration.</source>
        <translation>Isto não é uma duração.</translation>
    </message>
    <message>
        <source>Minutes and seconds after a colon run from 00 to 59, hours after the days from 00 to 23.</source>
        <translation>Minutos e segundos após dois-pontos vão de 00 a 59; as horas após os dias, de 00 a 23.</translation>
    </message>
    <message>
        <source>Each unit can be given only once.</source>
        <translation>Cada unidade só pode ser informada uma vez.</translation>
    </message>
    <message>
        <source>A duration can be at most %1.</source>
        <translation>Uma duração pode ser de no máximo %1.</translation>
    </message>
    <message>
        <source>This is not a clock time: use 0:00 to 23:59, or 1:00 to 12:59 with am or pm.</source>
        <translation>Isto não é um horário: use de 0:00 a 23:59, ou de 1:00 a 12:59 com am ou pm.</translation>
    </message>
    <message>
        <source>This clock time does not exist here: the clocks skip it.</source>
        <translation>Este horário não existe aqui: os relógios o pulam.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não foi possível criar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Não foi possível gravar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não foi possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não foi possível gravar em %1</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <translation>Não é possível criar a pasta “%1”. %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>It is larger than %1 KiB.</source>
        <translation>É maior que %1 KiB.</translation>
    </message>
</context>
<context>
    <name>IGlobalHotkeys</name>
    <message>
        <source>Bring the timer window back</source>
        <translation>Trazer de volta a janela do cronômetro</translation>
    </message>
    <message>
        <source>Pause or resume the timer</source>
        <translation>Pausar ou continuar o cronômetro</translation>
    </message>
    <message>
        <source>Hot key %1</source>
        <translation>Tecla de atalho %1</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>This file is no journal export that can be read: %1</source>
        <translation>Este arquivo não é uma exportação de diário legível: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation>&quot;%1&quot; não é um texto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>&quot;%1&quot; não é um número inteiro</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>falta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no time with an offset: %2</source>
        <translation>&quot;%1&quot; não é uma hora com deslocamento de fuso: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the value &quot;%2&quot;</source>
        <translation>&quot;%1&quot; tem o valor &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;format&quot; is not &quot;vazivazor-journal&quot;</source>
        <translation>&quot;format&quot; não é &quot;vazivazor-journal&quot;</translation>
    </message>
    <message>
        <source>version %1 is not known</source>
        <translation>a versão %1 é desconhecida</translation>
    </message>
    <message>
        <source>&quot;entries&quot; is missing</source>
        <translation>falta &quot;entries&quot;</translation>
    </message>
    <message>
        <source>an entry is not an object</source>
        <translation>uma entrada não é um objeto</translation>
    </message>
    <message>
        <source>an entry has no &quot;id&quot;</source>
        <translation>uma entrada não tem &quot;id&quot;</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Invalid property element: %1</source>
        <translation>Elemento de propriedade inválido: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; não é um valor de ponto flutuante válido</translation>
    </message>
</context>
<context>
    <name>RoutineFile</name>
    <message numerus="yes">
        <source>…and %n more.</source>
        <translation>
            <numerusform>…e mais %n.</numerusform>
            <numerusform>…e mais %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>this line is not understood; a line is &quot;step = Work; 25m; down&quot;, &quot;rounds = 4&quot; or &quot;last = Long break; 15m&quot;.</source>
        <translation>esta linha não foi entendida; uma linha é &quot;step = Work; 25m; down&quot;, &quot;rounds = 4&quot; ou &quot;last = Long break; 15m&quot;.</translation>
    </message>
    <message>
        <source>this line is not inside a routine; a routine begins with its name in brackets, as [Pomodoro].</source>
        <translation>esta linha não está dentro de uma rotina; uma rotina começa com o nome entre colchetes, como [Pomodoro].</translation>
    </message>
    <message>
        <source>a routine has one last step only.</source>
        <translation>uma rotina tem apenas uma última etapa.</translation>
    </message>
    <message>
        <source>the rounds are given twice.</source>
        <translation>as rodadas foram informadas duas vezes.</translation>
    </message>
    <message>
        <source>the rounds must be a whole number from 1 to %1, not &quot;%2&quot;.</source>
        <translation>as rodadas devem ser um número inteiro de 1 a %1, não &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not known here; a routine has step, rounds and last lines.</source>
        <translation>&quot;%1&quot; não é conhecido aqui; uma rotina tem linhas step, rounds e last.</translation>
    </message>
    <message>
        <source>the routine &quot;%1&quot; has no steps.</source>
        <translation>a rotina &quot;%1&quot; não tem etapas.</translation>
    </message>
    <message>
        <source>The routine &quot;%1&quot; was left out.</source>
        <translation>A rotina &quot;%1&quot; foi deixada de fora.</translation>
    </message>
    <message>
        <source>a second routine named &quot;%1&quot; was left out.</source>
        <translation>uma segunda rotina chamada &quot;%1&quot; foi deixada de fora.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>a routine&apos;s name stands alone in brackets, as [Pomodoro].</source>
        <translation>o nome de uma rotina fica sozinho entre colchetes, como [Pomodoro].</translation>
    </message>
    <message>
        <source>a routine without a name.</source>
        <translation>uma rotina sem nome.</translation>
    </message>
    <message>
        <source>a routine&apos;s name holds a control character.</source>
        <translation>o nome de uma rotina contém um caractere de controle.</translation>
    </message>
    <message>
        <source>a step is a name, a length and a direction: &quot;Work; 25m; down&quot;.</source>
        <translation>uma etapa é um nome, uma duração e uma direção: &quot;Work; 25m; down&quot;.</translation>
    </message>
    <message>
        <source>a step without a name.</source>
        <translation>uma etapa sem nome.</translation>
    </message>
    <message>
        <source>a step&apos;s name holds a control character.</source>
        <translation>o nome de uma etapa contém um caractere de controle.</translation>
    </message>
    <message>
        <source>the length &quot;%1&quot; of the step &quot;%2&quot; cannot be read. %3</source>
        <translation>não foi possível ler a duração &quot;%1&quot; da etapa &quot;%2&quot;. %3</translation>
    </message>
    <message>
        <source>A step&apos;s length is a duration, not a time of day.</source>
        <translation>A duração de uma etapa é um intervalo, não um horário.</translation>
    </message>
    <message>
        <source>A step cannot be zero seconds long.</source>
        <translation>Uma etapa não pode durar zero segundo.</translation>
    </message>
    <message>
        <source>Some lines of the routines file &quot;%1&quot; cannot be read; the routines they belong to are left out until the file is corrected:</source>
        <translation>Algumas linhas do arquivo de rotinas &quot;%1&quot; não puderam ser lidas; as rotinas a que pertencem ficam de fora até o arquivo ser corrigido:</translation>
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
        <translation>Trabalho</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Long break</source>
        <translation>Pausa longa</translation>
    </message>
    <message>
        <source>52/17</source>
        <translation>52/17</translation>
    </message>
    <message>
        <source>Workout</source>
        <translation>Treino</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercício</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Descanso</translation>
    </message>
</context>
<context>
    <name>ShippedPresetNames</name>
    <message>
        <source>Black tea</source>
        <translation>Chá preto</translation>
    </message>
    <message>
        <source>Green tea</source>
        <translation>Chá verde</translation>
    </message>
    <message>
        <source>Hard-boiled egg</source>
        <translation>Ovo cozido</translation>
    </message>
    <message>
        <source>Long break</source>
        <translation>Pausa longa</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>Short break</source>
        <translation>Pausa curta</translation>
    </message>
    <message>
        <source>Soft-boiled egg</source>
        <translation>Ovo quente</translation>
    </message>
</context>
<context>
    <name>TAlarmSettingsDialog</name>
    <message>
        <source>Alarm Settings</source>
        <translation>Configurações do alarme</translation>
    </message>
    <message>
        <source>The sound theme&apos;s alarm</source>
        <translation>O alarme do tema de sons</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>&amp;Repeat the sound until dismissed (5 minutes at most)</source>
        <translation>&amp;Repetir o som até dispensar (no máximo 5 minutos)</translation>
    </message>
    <message>
        <source> s before the end</source>
        <translation> s antes do fim</translation>
    </message>
    <message>
        <source>Play the sound with the &amp;warning</source>
        <translation>&amp;Tocar o som junto com o aviso</translation>
    </message>
    <message>
        <source>Sound &amp;file:</source>
        <translation>Arquivo de &amp;som:</translation>
    </message>
    <message>
        <source>W&amp;arning:</source>
        <translation>A&amp;viso:</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Som do alarme</translation>
    </message>
    <message>
        <source>Sounds (*.oga *.ogg *.wav);;All files (*)</source>
        <translation>Sons (*.oga *.ogg *.wav);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Choose a sound file</source>
        <translation>Escolher um arquivo de som</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Arquivo de som</translation>
    </message>
    <message>
        <source>Clear the sound file</source>
        <translation>Limpar o arquivo de som</translation>
    </message>
    <message>
        <source>The sound theme&apos;s sound for a finished task</source>
        <translation>O som de tarefa concluída do tema de sons</translation>
    </message>
    <message>
        <source>Sound file for the end of a routine</source>
        <translation>Arquivo de som para o fim de uma rotina</translation>
    </message>
    <message>
        <source>Choose a sound file for the end of a routine</source>
        <translation>Escolher um arquivo de som para o fim de uma rotina</translation>
    </message>
    <message>
        <source>Sound at the &amp;end of a routine:</source>
        <translation>Som no &amp;fim de uma rotina:</translation>
    </message>
    <message>
        <source>Clear the sound file for the end of a routine</source>
        <translation>Limpar o arquivo de som do fim de uma rotina</translation>
    </message>
    <message>
        <source>Brow&amp;se...</source>
        <translation>Proc&amp;urar...</translation>
    </message>
</context>
<context>
    <name>TAlertController</name>
    <message>
        <source>Time is up</source>
        <translation>O tempo acabou</translation>
    </message>
    <message>
        <source>%1: time is up</source>
        <translation>%1: o tempo acabou</translation>
    </message>
    <message>
        <source>Counted down from %1, ended at %2.</source>
        <translation>Contagem regressiva de %1, terminou às %2.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Faltam %1</translation>
    </message>
    <message>
        <source>%1: %2 left</source>
        <translation>%1: faltam %2</translation>
    </message>
    <message>
        <source>The count-down from %1 ends at %2.</source>
        <translation>A contagem regressiva de %1 termina às %2.</translation>
    </message>
    <message>
        <source>&amp;Alarm</source>
        <translation>&amp;Alarme</translation>
    </message>
    <message>
        <source>&amp;Play a Sound</source>
        <translation>&amp;Tocar um som</translation>
    </message>
    <message>
        <source>&amp;Repeat the Sound Until Dismissed</source>
        <translation>&amp;Repetir o som até dispensar</translation>
    </message>
    <message>
        <source>Bring the Window to the &amp;Front</source>
        <translation>Trazer a janela para a &amp;frente</translation>
    </message>
    <message>
        <source>&amp;Warn Before the End</source>
        <translation>&amp;Avisar antes do fim</translation>
    </message>
    <message>
        <source>&amp;Count Down While I Am Away</source>
        <translation>&amp;Contar enquanto eu estiver ausente</translation>
    </message>
    <message>
        <source>Alarm &amp;Settings...</source>
        <translation>Configurações do a&amp;larme...</translation>
    </message>
    <message>
        <source>Wait Before the &amp;Next Step of a Routine</source>
        <translation>&amp;Esperar antes da próxima etapa de uma rotina</translation>
    </message>
</context>
<context>
    <name>TEventCommands</name>
    <message>
        <source>Sample timer</source>
        <extracomment>A timer name that &quot;Try it&quot; gives the command (VAZIVAZOR_NAME).</extracomment>
        <translation>Timer de exemplo</translation>
    </message>
    <message>
        <source>Sample routine</source>
        <extracomment>A routine name that &quot;Try it&quot; gives the command (VAZIVAZOR_ROUTINE).</extracomment>
        <translation>Rotina de exemplo</translation>
    </message>
    <message>
        <source>Sample step</source>
        <extracomment>A routine step name that &quot;Try it&quot; gives the command (VAZIVAZOR_STEP).</extracomment>
        <translation>Passo de exemplo</translation>
    </message>
</context>
<context>
    <name>TEventCommandsDialog</name>
    <message>
        <source>&amp;Start:</source>
        <translation>&amp;Início:</translation>
    </message>
    <message>
        <source>&amp;Pause:</source>
        <translation>&amp;Pausa:</translation>
    </message>
    <message>
        <source>&amp;Resume:</source>
        <translation>&amp;Retomada:</translation>
    </message>
    <message>
        <source>&amp;Away (no input):</source>
        <extracomment>The count was suspended: nobody used keyboard or mouse for a while.</extracomment>
        <translation>A&amp;usente (sem atividade):</translation>
    </message>
    <message>
        <source>&amp;Back:</source>
        <extracomment>A suspended count goes on: the user is back at keyboard or mouse.</extracomment>
        <translation>&amp;De volta:</translation>
    </message>
    <message>
        <source>S&amp;top:</source>
        <translation>Par&amp;ada:</translation>
    </message>
    <message>
        <source>Reached &amp;zero:</source>
        <translation>&amp;Zero atingido:</translation>
    </message>
    <message>
        <source>&amp;Warning:</source>
        <extracomment>The alarm&apos;s warning shortly before a count-down ends.</extracomment>
        <translation>A&amp;viso:</translation>
    </message>
    <message>
        <source>Routine st&amp;ep:</source>
        <translation>Pa&amp;sso da rotina:</translation>
    </message>
    <message>
        <source>Event Commands</source>
        <translation>Comandos de eventos</translation>
    </message>
    <message numerus="yes">
        <source>Each command runs with /bin/sh in your home folder when its event happens. The variables VAZIVAZOR_EVENT, VAZIVAZOR_VALUE (seconds), VAZIVAZOR_NAME, VAZIVAZOR_DIRECTION and others tell it what happened. A command still running after %n s is ended.</source>
        <translation>
            <numerusform>Cada comando é executado com /bin/sh na sua pasta pessoal quando o seu evento acontece. As variáveis VAZIVAZOR_EVENT, VAZIVAZOR_VALUE (segundos), VAZIVAZOR_NAME, VAZIVAZOR_DIRECTION e outras informam o que aconteceu. Um comando ainda em execução após %n s é encerrado.</numerusform>
            <numerusform>Cada comando é executado com /bin/sh na sua pasta pessoal quando o seu evento acontece. As variáveis VAZIVAZOR_EVENT, VAZIVAZOR_VALUE (segundos), VAZIVAZOR_NAME, VAZIVAZOR_DIRECTION e outras informam o que aconteceu. Um comando ainda em execução após %n s é encerrado.</numerusform>
        </translation>
    </message>
    <message>
        <source>Command at %1</source>
        <translation>Comando para %1</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Try the command at %1</source>
        <translation>Testar o comando para %1</translation>
    </message>
    <message>
        <source>Output of the command</source>
        <translation>Saída do comando</translation>
    </message>
    <message>
        <source>Running the command at %1...</source>
        <translation>Executando o comando para %1...</translation>
    </message>
    <message>
        <source>the command ended with exit status %1.</source>
        <translation>o comando terminou com o código de saída %1.</translation>
    </message>
    <message>
        <source>the command was ended by signal %1.</source>
        <translation>o comando foi encerrado pelo sinal %1.</translation>
    </message>
    <message numerus="yes">
        <source>the command was still running after %n s and was ended.</source>
        <translation>
            <numerusform>o comando ainda estava em execução após %n s e foi encerrado.</numerusform>
            <numerusform>o comando ainda estava em execução após %n s e foi encerrado.</numerusform>
        </translation>
    </message>
    <message>
        <source>the command could not be started (%1).</source>
        <translation>não foi possível iniciar o comando (%1).</translation>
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
        <translation>Histórico</translation>
    </message>
    <message>
        <source>No journal is kept: the program writes no files (-nwc or read-only media).</source>
        <translation>Nenhum diário é mantido: o programa não grava arquivos (-nwc ou mídia somente leitura).</translation>
    </message>
    <message>
        <source>The journal &quot;%1&quot; cannot be opened: %2</source>
        <translation>Não é possível abrir o diário &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>From - To</source>
        <translation>De - até</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>&amp;Período:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Any name</source>
        <translation>Qualquer nome</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>Intervals of the entry</source>
        <translation>Intervalos da entrada</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Count &amp;Away Time</source>
        <translation>Contar a &amp;ausência</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Totals per name</source>
        <translation>Totais por nome</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Totals per day</source>
        <translation>Totais por dia</translation>
    </message>
    <message>
        <source>Time counted per day</source>
        <translation>Tempo contado por dia</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>&amp;Undo Delete</source>
        <translation>&amp;Desfazer exclusão</translation>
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
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Leave &amp;Away Time Out</source>
        <translation>Não contar a &amp;ausência</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sem nome)</translation>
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
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Asleep</source>
        <translation>Suspenso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Entries deleted: %1. Ctrl+Z brings them back.</source>
        <translation>Entradas excluídas: %1. Ctrl+Z as traz de volta.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be a journal export.</source>
        <translation>&quot;%1&quot; é grande demais para ser uma exportação de diário.</translation>
    </message>
    <message>
        <source>Imported %1 entries; %2 were in the journal already.</source>
        <translation>%1 entradas importadas; %2 já estavam no diário.</translation>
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
        <translation>Arquivos JSON (*.json)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exported to &quot;%1&quot;.</source>
        <translation>Exportado para &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Import a Journal Export</source>
        <translation>Importar uma exportação de diário</translation>
    </message>
</context>
<context>
    <name>TJournalEntryModel</name>
    <message>
        <source>Open</source>
        <translation>Aberto</translation>
    </message>
    <message>
        <source>Reached zero</source>
        <translation>Chegou a zero</translation>
    </message>
    <message>
        <source>Program closed</source>
        <translation>Programa fechado</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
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
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminou</translation>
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
        <translation>O diário %1 está danificado (%2) e não pôde ser posto de lado (%3). A contagem continua, mas não é registrada.</translation>
    </message>
    <message>
        <source>The journal %1 was damaged (%2). It was moved aside as %3 and a new, empty journal was started. The count goes on.</source>
        <translation>O diário %1 estava danificado (%2). Ele foi posto de lado como %3 e um diário novo e vazio foi iniciado. A contagem continua.</translation>
    </message>
    <message>
        <source>The journal %1 was written by a newer version of VaziVazor. It is left as it is; the count goes on, but it is not recorded.</source>
        <translation>O diário %1 foi escrito por uma versão mais nova do VaziVazor. Ele fica como está; a contagem continua, mas não é registrada.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be opened (%2). The count goes on, but it is not recorded.</source>
        <translation>Não é possível abrir o diário %1 (%2). A contagem continua, mas não é registrada.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be written (%2). The count goes on; what happens is written to the journal once that works again.</source>
        <translation>Não é possível gravar no diário %1 (%2). A contagem continua; o que acontecer será gravado no diário assim que isso voltar a funcionar.</translation>
    </message>
</context>
<context>
    <name>TLapList</name>
    <message>
        <source>Lap</source>
        <translation>Volta</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Parcial</translation>
    </message>
    <message>
        <source>Lap time</source>
        <translation>Tempo da volta</translation>
    </message>
</context>
<context>
    <name>TLapPanel</name>
    <message>
        <source>Lap</source>
        <translation>Volta</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Parcial</translation>
    </message>
    <message>
        <source>Lap time</source>
        <translation>Tempo da volta</translation>
    </message>
    <message>
        <source>The lap list is full: VaziVazor keeps at most %1 laps of a count.</source>
        <translation>A lista de voltas está cheia: o VaziVazor guarda no máximo %1 voltas por contagem.</translation>
    </message>
</context>
<context>
    <name>TRoutineEditor</name>
    <message>
        <source>Routines</source>
        <translation>Rotinas</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nova</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Etapa</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>&amp;Add Step</source>
        <translation>&amp;Adicionar etapa</translation>
    </message>
    <message>
        <source>&amp;Remove Step</source>
        <translation>&amp;Remover etapa</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descer</translation>
    </message>
    <message>
        <source>R&amp;ounds:</source>
        <translation>R&amp;odadas:</translation>
    </message>
    <message>
        <source>New routine</source>
        <translation>Nova rotina</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The first step of a new routine.</extracomment>
        <translation>Trabalho</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>A new step of a routine.</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Every routine needs a name.</source>
        <translation>Toda rotina precisa de um nome.</translation>
    </message>
    <message>
        <source>Two routines are named &quot;%1&quot;.</source>
        <translation>Duas rotinas se chamam &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Step %1 of &quot;%2&quot; needs a name.</source>
        <translation>A etapa %1 de &quot;%2&quot; precisa de um nome.</translation>
    </message>
    <message>
        <source>The length of the step &quot;%1&quot; of &quot;%2&quot; cannot be read. %3</source>
        <translation>Não foi possível ler a duração da etapa &quot;%1&quot; de &quot;%2&quot;. %3</translation>
    </message>
    <message>
        <source>The routine &quot;%1&quot; has no steps.</source>
        <translation>A rotina &quot;%1&quot; não tem etapas.</translation>
    </message>
    <message>
        <source>Lengths as the set-value dialog takes them (25, 1:30, 1h 5m); direction &quot;up&quot; or &quot;down&quot;.</source>
        <extracomment>The words &quot;up&quot; and &quot;down&quot; stay as they are: the routines file uses them.</extracomment>
        <translation>Durações como no diálogo de valor (25, 1:30, 1h 5m); direção &quot;up&quot; ou &quot;down&quot;.</translation>
    </message>
    <message>
        <source>The last step comes once, af&amp;ter the rounds</source>
        <translation>A última etapa vem uma vez, a&amp;pós as rodadas</translation>
    </message>
    <message>
        <source>Na&amp;me:</source>
        <translation>No&amp;me:</translation>
    </message>
    <message>
        <source>The direction of the step &quot;%1&quot; of &quot;%2&quot; is &quot;up&quot; or &quot;down&quot;.</source>
        <translation>A direção da etapa &quot;%1&quot; de &quot;%2&quot; é &quot;up&quot; ou &quot;down&quot;.</translation>
    </message>
</context>
<context>
    <name>TRoutinePicker</name>
    <message>
        <source> ...or run a routine </source>
        <translation> ...ou iniciar uma rotina </translation>
    </message>
    <message>
        <source>Routines</source>
        <translation>Rotinas</translation>
    </message>
    <message>
        <source>&amp;Run Routine</source>
        <translation>&amp;Iniciar rotina</translation>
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
        <translation>O cronômetro não pode iniciar no modo %1, porque o valor inicial é zero. (Não é possível fazer contagem regressiva a partir de zero.)</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Contando</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation>Suspenso</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>The direction of counting, shown in the status bar after &quot;Mode:&quot;</extracomment>
        <translation>Progressivo</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Regressivo</translation>
    </message>
    <message>
        <source>Cannot add %1: the count would pass %2.</source>
        <translation>Não é possível adicionar %1: a contagem passaria de %2.</translation>
    </message>
</context>
<context>
    <name>TStopWatchConfig</name>
    <message>
        <source>Configuration settings have been reset to default.</source>
        <translation>As configurações foram restauradas para o padrão.</translation>
    </message>
    <message>
        <source>Your file could not be kept as a copy (%1), so it will not be written over.</source>
        <translation>Não foi possível guardar uma cópia do seu arquivo (%1), por isso ele não será sobrescrito.</translation>
    </message>
    <message>
        <source>Your file was kept as %1.</source>
        <translation>Seu arquivo foi guardado como %1.</translation>
    </message>
</context>
<context>
    <name>TTimeAwayController</name>
    <message>
        <source>The count stood still while you were away. Count the time away, or leave it out?</source>
        <translation>A contagem parou enquanto você estava ausente. Contar o tempo ausente ou deixá-lo de fora?</translation>
    </message>
    <message>
        <source>Count it</source>
        <translation>Contar</translation>
    </message>
    <message>
        <source>Leave it out</source>
        <translation>Deixar de fora</translation>
    </message>
    <message>
        <source>When I &amp;Return</source>
        <translation>Ao v&amp;oltar</translation>
    </message>
    <message>
        <source>&amp;Leave the Time Away Out</source>
        <translation>&amp;Não contar o tempo ausente</translation>
    </message>
    <message>
        <source>&amp;Count the Time Away</source>
        <translation>&amp;Contar o tempo ausente</translation>
    </message>
    <message>
        <source>&amp;Ask</source>
        <translation>&amp;Perguntar</translation>
    </message>
    <message>
        <source>Away as Soon as the &amp;Screen Is Locked</source>
        <translation>Ausente assim que a tela for &amp;bloqueada</translation>
    </message>
    <message>
        <source>Away for %1</source>
        <extracomment>%1: how long, as m:ss or h:mm:ss (&quot;Away for 12:05&quot;)</extracomment>
        <translation>Ausente por %1</translation>
    </message>
</context>
<context>
    <name>TTimeValue</name>
    <message>
        <source>Cannot set hours value to %1</source>
        <translation>Não é possível definir as horas como %1</translation>
    </message>
    <message>
        <source>Cannot set minutes value to %1</source>
        <translation>Não é possível definir os minutos como %1</translation>
    </message>
    <message>
        <source>Cannot set seconds value to %1</source>
        <translation>Não é possível definir os segundos como %1</translation>
    </message>
    <message numerus="yes">
        <source>Stopwatch cannot count beyond %n days and will be reset.</source>
        <translation>
            <numerusform>O cronômetro não pode contar além de %n dia e será zerado.</numerusform>
            <numerusform>O cronômetro não pode contar além de %n dias e será zerado.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTimerSetForm</name>
    <message>
        <source>Set timer value</source>
        <translation>Definir valor do cronômetro</translation>
    </message>
    <message>
        <source> set initial timer value </source>
        <extracomment>Frame title; keep the blanks at both ends.</extracomment>
        <translation> definir valor inicial do cronômetro </translation>
    </message>
    <message>
        <source>25, 1:30, 1h 5m, until 14:30 ...</source>
        <translation>25, 1:30, 1h 5m, até 14:30 ...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>&amp;Type a duration:</source>
        <translation>Digite uma d&amp;uração:</translation>
    </message>
    <message>
        <source>&amp;Days</source>
        <translation>&amp;Dias</translation>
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
        <translation> ...ou use uma predefinição </translation>
    </message>
    <message>
        <source>Select preset or enter a new name</source>
        <translation>Selecione uma predefinição ou digite um novo nome</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Predefinições</translation>
    </message>
    <message>
        <source>&amp;Load preset</source>
        <translation>&amp;Carregar predefinição</translation>
    </message>
    <message>
        <source>S&amp;ave preset</source>
        <translation>S&amp;alvar predefinição</translation>
    </message>
    <message>
        <source>D&amp;elete preset</source>
        <translation>&amp;Excluir predefinição</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Count D&amp;OWN</source>
        <extracomment>The OK button: starts the count. Short: the button is about 110 pixels wide.</extracomment>
        <translation>Contagem re&amp;gressiva</translation>
    </message>
    <message>
        <source>Count &amp;UP</source>
        <translation>Contagem p&amp;rogressiva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>This preset name cannot be used</source>
        <translation>Este nome de predefinição não pode ser usado</translation>
    </message>
    <message>
        <source>A preset name cannot contain a &lt;b&gt;;&lt;/b&gt; (semicolon) or a line break. Please enter another name.</source>
        <translation>Um nome de predefinição não pode conter &lt;b&gt;;&lt;/b&gt; (ponto e vírgula) nem quebra de linha. Digite outro nome.</translation>
    </message>
</context>
<context>
    <name>TWatchMainForm</name>
    <message>
        <source>VaziVazor state: %1</source>
        <translation>Estado do VaziVazor: %1</translation>
    </message>
    <message>
        <source>VaziVazor stopped</source>
        <translation>VaziVazor parado</translation>
    </message>
    <message>
        <source>VaziVazor stopped at %1 %2</source>
        <translation>VaziVazor parado em %1 às %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;Stop the timer now?&lt;/b&gt;</source>
        <translation>&lt;b&gt;Parar o cronômetro agora?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>The start button and menu item: short, the button is 110 pixels wide.</extracomment>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Copy Laps</source>
        <translation>C&amp;opiar voltas</translation>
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
        <translation>Definir valor i&amp;nicial e iniciar...</translation>
    </message>
    <message>
        <source>Count &amp;Up</source>
        <translation>Contagem pro&amp;gressiva</translation>
    </message>
    <message>
        <source>Count &amp;Down</source>
        <translation>Contagem regre&amp;ssiva</translation>
    </message>
    <message>
        <source>Cl&amp;ear Display</source>
        <translation>Li&amp;mpar visor</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>Minimi&amp;zar</translation>
    </message>
    <message>
        <source>R&amp;estore</source>
        <translation>R&amp;estaurar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Stay on T&amp;op</source>
        <translation>Sempre &amp;visível</translation>
    </message>
    <message>
        <source>Show Time in &amp;Window Title</source>
        <translation>Mostrar tempo no &amp;título da janela</translation>
    </message>
    <message>
        <source>&amp;Transparent when Deactivated</source>
        <translation>T&amp;ransparente quando inativa</translation>
    </message>
    <message>
        <source>&amp;Blink Time Display</source>
        <translation>&amp;Piscar o visor</translation>
    </message>
    <message>
        <source>&amp;Dim Time Display</source>
        <translation>&amp;Escurecer o visor</translation>
    </message>
    <message>
        <source>S&amp;uspend on No Input</source>
        <translation>S&amp;uspender se ocioso</translation>
    </message>
    <message>
        <source>Minimi&amp;ze on Start</source>
        <translation>Minimi&amp;zar ao iniciar</translation>
    </message>
    <message>
        <source>On Restart Resume from &amp;Last Count</source>
        <translation>Ao reabrir, continuar da ú&amp;ltima contagem</translation>
    </message>
    <message>
        <source>Time Display &amp;Font...</source>
        <translation>F&amp;onte do visor...</translation>
    </message>
    <message>
        <source>Time Display &amp;Color...</source>
        <translation>&amp;Cor do visor...</translation>
    </message>
    <message>
        <source>Time Display &amp;Dimmed Color...</source>
        <translation>Cor &amp;atenuada do visor...</translation>
    </message>
    <message>
        <source>&amp;Background Color...</source>
        <translation>Cor de &amp;fundo...</translation>
    </message>
    <message>
        <source>&amp;Reset Font and Color</source>
        <translation>&amp;Restaurar fonte e cores</translation>
    </message>
    <message>
        <source>Display when &amp;Paused</source>
        <translation>Visor quando &amp;pausado</translation>
    </message>
    <message>
        <source>&amp;Fonts and Colors</source>
        <translation>&amp;Fontes e cores</translation>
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
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>About Mirrowen Stopwatch</source>
        <translation>Sobre o Mirrowen Stopwatch</translation>
    </message>
    <message>
        <source>A simple timer for Linux desktops.</source>
        <translation>Um cronômetro simples para desktops Linux.</translation>
    </message>
    <message>
        <source>Show &amp;help info</source>
        <translation>Mostrar &amp;ajuda</translation>
    </message>
    <message>
        <source>Hide &amp;help info</source>
        <translation>Ocultar &amp;ajuda</translation>
    </message>
    <message>
        <source>Visit program page</source>
        <translation>Visitar a página do programa</translation>
    </message>
    <message>
        <source>Count-down progress</source>
        <translation>Progresso da contagem regressiva</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Total minutes</source>
        <translation>Total de minutos</translation>
    </message>
    <message>
        <source>Total seconds</source>
        <translation>Total de segundos</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Starts, pauses or resumes the timer (F9)</source>
        <translation>Inicia, pausa ou continua o cronômetro (F9)</translation>
    </message>
    <message>
        <source>Stops the timer (Shift+F9)</source>
        <translation>Para o cronômetro (Shift+F9)</translation>
    </message>
    <message>
        <source>Opens the options menu</source>
        <translation>Abre o menu de opções</translation>
    </message>
    <message>
        <source>Version:  </source>
        <extracomment>Status-bar label before the version number; keep the two blanks at the end.</extracomment>
        <translation>Versão:  </translation>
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
        <translation>Estado do cronômetro</translation>
    </message>
    <message>
        <source>Direction of the next count</source>
        <translation>Sentido da próxima contagem</translation>
    </message>
    <message>
        <source>&lt;b&gt;Resume file detected.&lt;/b&gt; Start stopwatch from previously saved value?</source>
        <translation>&lt;b&gt;Arquivo de retomada encontrado.&lt;/b&gt; Iniciar o cronômetro a partir do valor salvo anteriormente?</translation>
    </message>
    <message>
        <source>Set initial timer value</source>
        <translation>Definir valor inicial do cronômetro</translation>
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
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Pa&amp;rar</translation>
    </message>
    <message>
        <source>&amp;Lap</source>
        <translation>&amp;Volta</translation>
    </message>
    <message>
        <source>Start &amp;from Last Value</source>
        <translation>Iniciar do ú&amp;ltimo valor</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Do not ask again in the future</source>
        <translation>Não perguntar de no&amp;vo</translation>
    </message>
    <message>
        <source>VaziVazor is waiting for the user to set the timer value; try again once the dialog is closed.</source>
        <translation>O VaziVazor está esperando o usuário definir o valor do temporizador; tente de novo quando a caixa de diálogo for fechada.</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Histórico...</translation>
    </message>
    <message>
        <source>Step of the routine</source>
        <translation>Etapa da rotina</translation>
    </message>
    <message>
        <source>%1 is done</source>
        <translation>%1 concluída</translation>
    </message>
    <message>
        <source>The last step, %1, has ended.</source>
        <translation>A última etapa, %1, terminou.</translation>
    </message>
    <message>
        <source>%1 has ended</source>
        <translation>%1 terminou</translation>
    </message>
    <message>
        <source>%1: %2 is next.</source>
        <translation>%1: a próxima é %2.</translation>
    </message>
    <message>
        <source>Start %1</source>
        <extracomment>The notification&apos;s button that starts the next step of a routine: &quot;Start Break&quot;.</extracomment>
        <translation>Iniciar %1</translation>
    </message>
    <message>
        <source>%1: %2 begins now.</source>
        <translation>%1: %2 começa agora.</translation>
    </message>
    <message>
        <source>Rout&amp;ines...</source>
        <translation>Rot&amp;inas...</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Próxima: %1</translation>
    </message>
    <message>
        <source>There is no routine named &quot;%1&quot;.</source>
        <translation>Não existe rotina chamada &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>vazivazorctl</name>
    <message>
        <source>%1 needs a duration: seconds, or a duration such as 1h 5m</source>
        <translation>%1 precisa de uma duração: segundos, ou uma duração como 1h 5m</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of seconds from 0 to 4294967295</source>
        <translation>&quot;%1&quot; não é um número de segundos de 0 a 4294967295</translation>
    </message>
    <message>
        <source>%1 takes at most 2147483647 seconds</source>
        <translation>%1 aceita no máximo 2147483647 segundos</translation>
    </message>
    <message>
        <source>direction takes &quot;up&quot; or &quot;down&quot;</source>
        <translation>direction aceita &quot;up&quot; ou &quot;down&quot;</translation>
    </message>
    <message>
        <source>%1 takes no value, but &quot;%2&quot; was given</source>
        <translation>%1 não aceita valor, mas &quot;%2&quot; foi informado</translation>
    </message>
    <message>
        <source>--id needs the instance&apos;s id</source>
        <translation>--id precisa do id da instância</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opção desconhecida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nenhum comando informado</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando desconhecido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot reach the D-Bus session bus: %1</source>
        <translation>não foi possível acessar o barramento de sessão D-Bus: %1</translation>
    </message>
    <message>
        <source>cannot list the running instances: %1</source>
        <translation>não foi possível listar as instâncias em execução: %1</translation>
    </message>
    <message>
        <source>no running instance has the id &quot;%1&quot;</source>
        <translation>nenhuma instância em execução tem o id &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no VaziVazor instance is running</source>
        <translation>nenhuma instância do VaziVazor está em execução</translation>
    </message>
    <message>
        <source>several running instances have the id &quot;%1&quot;</source>
        <translation>várias instâncias em execução têm o id &quot;%1&quot;</translation>
    </message>
    <message>
        <source>several instances are running; choose one with --id ID</source>
        <translation>várias instâncias estão em execução; escolha uma com --id ID</translation>
    </message>
    <message>
        <source>the command failed: %1</source>
        <translation>o comando falhou: %1</translation>
    </message>
    <message>
        <source>the query failed: %1</source>
        <translation>a consulta falhou: %1</translation>
    </message>
    <message>
        <source>Try &quot;vazivazorctl --help&quot; for more information.</source>
        <translation>Tente &quot;vazivazorctl --help&quot; para mais informações.</translation>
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
        <translation>Uso: vazivazorctl [--id ID] [--no-wait] COMANDO [VALOR]
Controla um cronômetro Mirrowen VaziVazor em execução.

Comandos:
  start               inicia o cronômetro (a contagem regressiva pede o valor)
  pause               pausa o cronômetro em execução
  resume              continua o cronômetro pausado
  stop                para o cronômetro sem perguntar
  toggle              inicia, pausa ou continua, conforme o estado do cronômetro
  start-from DURAÇÃO  inicia a partir de um valor no sentido selecionado
  add DURAÇÃO         adiciona tempo à contagem em execução ou pausada
  sub DURAÇÃO         retira tempo dela (a contagem regressiva que chega
                      a zero termina)
  lap                 registra uma volta da contagem progressiva em execução
  direction up|down   seleciona o sentido da próxima contagem (só quando parado)
  dismiss             silencia o alarme de uma contagem regressiva que terminou
  exit                fecha o programa
  state               mostra o estado: idle, running, paused ou suspended
  value               mostra o valor em segundos (o tempo restante, na
                      contagem regressiva)
  direction           mostra o sentido: up ou down
  alarm               mostra se o alarme está tocando: ringing ou silent
  list                mostra as instâncias em execução: PID, estado e id
  watch               mostra &quot;ESTADO D.HH:MM:SS&quot; de imediato e a cada mudança
                      (a cada segundo durante uma contagem) até ser
                      interrompido

Opções:
  --id ID             escolhe a instância cujo id (a palavra no fim do título
                      da janela) é ID; necessário quando várias estão rodando
  --no-wait           envia um comando sem esperar que ele seja executado
  -h, --help          mostra esta ajuda
  --version           mostra a versão

DURAÇÃO é um número de segundos (90) ou uma duração como a janela do cronômetro
a aceita: 25m, 1:30 (m:ss), 1:02:03 (h:mm:ss), 1.02:03:04 (d.hh:mm:ss),
1h 5m, 90s, 1.5h, ou &quot;até 14:30&quot; / &quot;às 2:30 pm&quot; (o tempo restante até
esse horário). Ao contrário da janela, um número sozinho é em segundos, para
que os scripts continuem funcionando.

Status de saída: 0 feito, 1 a instância não pôde ser alcançada ou recusou,
2 argumentos inválidos, 3 nenhuma instância em execução (ou nenhuma com
esse id), 4 várias instâncias em execução e nenhuma escolhida.
</translation>
    </message>
    <message>
        <source>--format needs a template such as &quot;{state} {value}&quot;</source>
        <translation>--format precisa de um modelo como &quot;{state} {value}&quot;</translation>
    </message>
    <message>
        <source>--json and --format go only with watch</source>
        <translation>--json e --format só valem com watch</translation>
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
watch continua quando o programa termina: mostra &quot;gone&quot; e espera o próximo
(sem --id, a instância iniciada primeiro). Sua saída para barras de status:
  --json              um objeto JSON por linha, como os módulos custom do
                      waybar o leem (text, tooltip, class, alt, percentage)
  --format MODELO     uma linha a partir de MODELO com {value}, {short},
                      {seconds}, {state}, {name}, {id}, {direction}, {left} e
                      {percentage} preenchidos (i3blocks, polybar, tmux)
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
O diário (lido do seu arquivo; o programa não precisa estar em execução):
  log [--since QUANDO] [--until QUANDO] [--name NOME] [--csv | --json]
                      mostrar as contagens registradas, a mais recente primeiro
  total [--by name|day|week|month] [--since QUANDO] [--until QUANDO]
        [--csv | --json]
                      mostrar o tempo contado por dia (o padrão), nome,
                      semana (a partir de segunda) ou mês
  --journal ARQUIVO   ler ARQUIVO em vez do diário do programa

QUANDO é today, yesterday, um dia da semana (o último, hoje incluído),
7d (sete dias antes de agora) ou uma data como 2026-12-01; um dia dado a
--until é incluído. Código de saída 5: ainda não há diário;
1: não é possível lê-lo.
</translation>
    </message>
    <message>
        <source>there is no journal at &quot;%1&quot;: nothing has been recorded yet</source>
        <translation>não há diário em &quot;%1&quot;: nada foi registrado ainda</translation>
    </message>
    <message>
        <source>the journal &quot;%1&quot; cannot be read: %2</source>
        <translation>não é possível ler o diário &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no time: give today, yesterday, a weekday, a number of days such as 7d, or a date such as 2026-12-01</source>
        <translation>&quot;%1&quot; não é uma data: informe today, yesterday, um dia da semana, um número de dias como 7d ou uma data como 2026-12-01</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>--by takes name, day, week or month</source>
        <translation>--by aceita name, day, week ou month</translation>
    </message>
    <message>
        <source>--journal needs a file name</source>
        <translation>--journal precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>give either --csv or --json</source>
        <translation>informe --csv ou --json, não ambos</translation>
    </message>
    <message>
        <source>--since must come before --until</source>
        <translation>--since deve ser anterior a --until</translation>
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
Ausência (enquanto a contagem ficou parada porque você estava ausente):
  away                mostra away enquanto for assim, senão present
  away-seconds        mostra os segundos dessa ausência, ou da
                      última da contagem (0: nenhuma)
  away-choice         mostra o que foi feito da última: left-out,
                      counted, asking ou none
  count-away          somar a última ausência à contagem
  leave-away-out      deixá-la de fora (retirando-a se foi somada)
</translation>
    </message>
    <message>
        <source>routine needs the name of a routine</source>
        <translation>routine precisa do nome de uma rotina</translation>
    </message>
    <message>
        <source>
Routines (cycles of steps, such as Pomodoro):
  routine NAME        run the routine NAME from its first step
  next                end the routine&apos;s step and go on to the next
</source>
        <extracomment>Follows the usage text. The command words stay as they are.</extracomment>
        <translation>
Rotinas (ciclos de etapas, como Pomodoro):
  routine NAME        iniciar a rotina NAME a partir da primeira etapa
  next                encerrar a etapa da rotina e passar para a próxima
</translation>
    </message>
</context>
</TS>
