// {$R InfoFrame.JFM}

import java.awt.*;

// Class InfoFrame
public class InfoFrame extends Frame
{
    final int MenuBarHeight = 0;
    boolean fForm_Create;

    // Component Declaration
    public Button Button1;
    // End of Component Declaration

    // Constructor
    public InfoFrame()
    {
        // Frame Initialization
        setForeground(Color.black);
        setBackground(Color.lightGray);
        setFont(new Font("Dialog",Font.BOLD,12));
        setTitle("InfoFrame");
        setLayout(null);
        // End of Frame Initialization

        // Component Initialization
        Button1 = new Button("Button1");
        Button1.setFont(new Font("Dialog",Font.BOLD,12));
        // End of Component Initialization

        // Add()s
        add(Button1);
        // End of Add()s

        fForm_Create = true;
    }

    public void InitialPositionSet()
    {
        // InitialPositionSet()
        reshape(650,120,408,327);
        Button1.reshape(24,43+MenuBarHeight,75,25);
        // End of InitialPositionSet()

        fForm_Create = false;
    }

    public boolean handleEvent(Event evt)
    {
        // handleEvent()
        if (evt.id == Event.WINDOW_DESTROY && evt.target == this) InfoFrame_WindowDestroy(evt.target);
        // End of handleEvent()

        return super.handleEvent(evt);
    }

    public void paint(Graphics g)
    {
        // paint()
        // End of paint()
        if (fForm_Create) InitialPositionSet();
    }

    // Event Handling Routines
    public void InfoFrame_WindowDestroy(Object target)
    {
        hide();
    }

    // End of Event Handling Routines

} // End of Class InfoFrame

